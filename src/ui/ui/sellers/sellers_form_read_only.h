#pragma once

#include "contract/sellers/seller_model.h"
#include "domain/sellers/settings_sellers_bloc.h"

#include <QWidget>

class QLineEdit;
class RecordViewActions;
class RoutePermission;
class QToolButton;

// The seller info dialog's body: name and seller key, read only, and the edit
// and delete buttons that `grants` allow. Each button closes the dialog before
// asking `bloc` for the next one.
class SellersFormReadOnly : public QWidget {
    Q_OBJECT
public:
    SellersFormReadOnly(SettingsSellersBloc &bloc, const RoutePermission &grants,
                        SellerModel seller, QWidget *parent = nullptr);

    QLineEdit *nameEdit() const { return _name; }
    QLineEdit *sellerKeyEdit() const { return _sellerKey; }
    // Null without "Action/sellers/edit" / "Action/sellers/delete".
    QToolButton *editButton() const;
    QToolButton *deleteButton() const;

private:
    SellerModel _seller;
    RecordViewActions *_actions;
    QLineEdit *_name;
    QLineEdit *_sellerKey;
};
