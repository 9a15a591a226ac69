#pragma once

#include "records/sellers/seller_model.h"

#include <QWidget>

class CustomDialogDesktop;
class SellersForm;
class SettingsSellersBloc;

// The dialog that edits a seller, starting from its name and seller key; `bloc`
// hears the change.
class UpdateSellerView : public QWidget {
    Q_OBJECT
public:
    UpdateSellerView(SettingsSellersBloc &bloc, const SellerModel &seller,
                     QWidget *parent = nullptr);

    static CustomDialogDesktop *open(QWidget *opener, SettingsSellersBloc &bloc,
                                     const SellerModel &seller);

    SellersForm *form() const { return _form; }

private:
    SellersForm *_form;
};
