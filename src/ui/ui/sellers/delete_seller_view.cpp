/*
 * Hands the shared DeleteView the seller's name to show and a callback that adds the delete event.
 * The callback copies the id but holds the bloc by reference, so the bloc must outlive the dialog.
 */
#include "ui/sellers/delete_seller_view.h"

#include "domain/sellers/settings_sellers_bloc.h"
#include "ui/shared/lists/record_dialog.h"

DeleteSellerView::DeleteSellerView(SettingsSellersBloc &bloc, const SellerModel &seller,
                                   QWidget *parent)
    : DeleteView(
          seller.name,
          [&bloc, id = seller.id] { bloc.add(DeleteSellerEvent(DeleteSellerRequest{id})); },
          parent) {
}

CustomDialogGeneral *DeleteSellerView::open(QWidget *opener, SettingsSellersBloc &bloc,
                                            const SellerModel &seller) {
    return RecordDialog::openCentred(QStringLiteral("Delete Seller"),
                                     new DeleteSellerView(bloc, seller), opener);
}
