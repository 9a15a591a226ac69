#pragma once

#include "records/sellers/seller_model.h"

#include <QWidget>

class CustomDialogDesktop;
class SellersForm;

// The dialog that edits a seller, starting from its name and seller key.
class UpdateSellerView : public QWidget {
    Q_OBJECT
public:
    explicit UpdateSellerView(const SellerModel &seller, QWidget *parent = nullptr);

    static CustomDialogDesktop *open(QWidget *opener, const SellerModel &seller);

    SellersForm *form() const { return _form; }

private:
    SellersForm *_form;
};
