#include "ui/sellers/delete_seller_view.h"

#include "domain/sellers/settings_sellers_bloc.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

DeleteSellerView::DeleteSellerView(SettingsSellersBloc &bloc, const SellerModel &seller,
                                   QWidget *parent)
    : QWidget(parent)
    , _confirmation(new DeleteConfirmation(
          seller.name,
          [&bloc, id = seller.id] { bloc.add(DeleteSellerEvent(DeleteSellerRequest{id})); },
          this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_confirmation);
}

CustomDialogGeneral *DeleteSellerView::open(QWidget *opener, SettingsSellersBloc &bloc,
                                            const SellerModel &seller) {
    return RecordDialog::openCentred(QStringLiteral("Delete Seller"),
                                     new DeleteSellerView(bloc, seller), opener);
}
