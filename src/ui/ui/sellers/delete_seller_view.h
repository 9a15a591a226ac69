#pragma once

#include "records/sellers/seller_model.h"
#include "ui/shared/lists/delete_view.h"

class CustomDialogGeneral;
class SettingsSellersBloc;

// The confirmation before a seller is deleted; "Delete" closes it and asks
// `bloc` to delete the seller.
class DeleteSellerView : public DeleteView {
    Q_OBJECT
public:
    DeleteSellerView(SettingsSellersBloc &bloc, const SellerModel &seller,
                     QWidget *parent = nullptr);

    static CustomDialogGeneral *open(QWidget *opener, SettingsSellersBloc &bloc,
                                     const SellerModel &seller);
};
