/*
 * Pairs a widget around a read-only seller form with a static open, which takes the seller and
 * returns the dialog for an opener.
 */
#pragma once

#include "records/sellers/seller_model.h"

#include <QWidget>

class CustomDialogDesktop;
class SellersFormReadOnly;

// The dialog that shows one seller, read-only.
class InfoSellerView : public QWidget {
    Q_OBJECT
public:
    explicit InfoSellerView(const SellerModel &seller, QWidget *parent = nullptr);

    static CustomDialogDesktop *open(QWidget *opener, const SellerModel &seller);

    SellersFormReadOnly *form() const { return _form; }

private:
    SellersFormReadOnly *_form;
};
