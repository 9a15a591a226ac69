#pragma once

#include "records/sellers/seller_model.h"

#include <QWidget>

class CustomDialogDesktop;
class RoutePermission;
class SellersFormReadOnly;
class SettingsSellersBloc;

// The dialog that shows one seller, read-only; its buttons ask `bloc` for the
// next dialog, as `grants` allow.
class InfoSellerView : public QWidget {
    Q_OBJECT
public:
    InfoSellerView(SettingsSellersBloc &bloc, const RoutePermission &grants,
                   const SellerModel &seller, QWidget *parent = nullptr);

    static CustomDialogDesktop *open(QWidget *opener, SettingsSellersBloc &bloc,
                                     const RoutePermission &grants, const SellerModel &seller);

    SellersFormReadOnly *form() const { return _form; }

private:
    SellersFormReadOnly *_form;
};
