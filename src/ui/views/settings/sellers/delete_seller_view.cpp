/*
 * Asks for confirmation before a seller is deleted, naming the seller, and shows the question in a
 * centred dialog. Confirming adds a DeleteSellerEvent to the bloc.
 */
#include "ui/views/settings/sellers/delete_seller_view.h"

#include "domain/blocs/settings/sellers/settings_sellers_bloc.h"
#include "locators/locator.h"
#include "ui/widgets/misc/delete_confirmation.h"
#include "ui/widgets/misc/record_dialog.h"

#include <QVBoxLayout>

DeleteSellerView::DeleteSellerView(const SellerModel &seller, QWidget *parent)
    : QWidget(parent)
    , _confirmation(new DeleteConfirmation(
          seller.name,
          [id = seller.id] {
              // The id is captured by copy and the bloc fetched on confirmation, so neither has to
              // be kept by the view.
              locator.get<SettingsSellersBloc>()->add(DeleteSellerEvent(DeleteSellerRequest{id}));
          },
          this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_confirmation);
}

CustomDialogGeneral *DeleteSellerView::open(QWidget *opener, const SellerModel &seller) {
    return RecordDialog::openCentred(QStringLiteral("Delete Seller"), new DeleteSellerView(seller),
                                     opener);
}
