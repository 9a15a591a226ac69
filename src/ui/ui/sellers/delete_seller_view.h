#pragma once

#include "records/sellers/seller_model.h"

#include <QWidget>

class CustomDialogGeneral;
class DeleteConfirmation;
class SettingsSellersBloc;

// The confirmation before a seller is deleted; "Delete" closes it and asks
// `bloc` to delete the seller.
class DeleteSellerView : public QWidget {
    Q_OBJECT
public:
    DeleteSellerView(SettingsSellersBloc &bloc, const SellerModel &seller,
                     QWidget *parent = nullptr);

    static CustomDialogGeneral *open(QWidget *opener, SettingsSellersBloc &bloc,
                                     const SellerModel &seller);

    DeleteConfirmation *confirmation() const { return _confirmation; }

private:
    DeleteConfirmation *_confirmation;
};
