/*
 * Wraps a SellersForm in edit mode, filled from the given seller, and opens it in a side panel.
 */
#include "ui/sellers/update_seller_view.h"

#include "ui/sellers/sellers_form.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

UpdateSellerView::UpdateSellerView(SettingsSellersBloc &bloc, const SellerModel &seller,
                                   QWidget *parent)
    : QWidget(parent)
    , _form(new SellersForm(bloc, SellersForm::Mode::Edit, seller.id, seller.name, seller.sellerKey,
                            this)) {
    auto *layout = new QVBoxLayout(this);
    // Without margins the form reaches the view's edges, so this wrapper adds no spacing of its
    // own.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_form);
}

CustomDialogDesktop *UpdateSellerView::open(QWidget *opener, SettingsSellersBloc &bloc,
                                            const SellerModel &seller) {
    return RecordDialog::openSidePanel(QStringLiteral("Edit Seller"),
                                       new UpdateSellerView(bloc, seller), opener);
}
