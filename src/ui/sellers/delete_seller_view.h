#pragma once

#include "records/sellers/seller_model.h"

#include <QWidget>

class CustomDialogGeneral;
class DeleteConfirmation;

// The confirmation before a seller is deleted; "Delete" closes it and asks
// SettingsSellersBloc to delete the seller.
class DeleteSellerView : public QWidget {
    Q_OBJECT
public:
    explicit DeleteSellerView(const SellerModel &seller, QWidget *parent = nullptr);

    static CustomDialogGeneral *open(QWidget *opener, const SellerModel &seller);

    DeleteConfirmation *confirmation() const { return _confirmation; }

private:
    DeleteConfirmation *_confirmation;
};
