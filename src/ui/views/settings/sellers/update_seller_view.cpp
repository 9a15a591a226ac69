/*
 * Wraps the sellers form in edit mode, filled with the seller's id, name and key, and opens it in
 * a side panel.
 */
#include "ui/views/settings/sellers/update_seller_view.h"

#include "ui/widgets/misc/record_dialog.h"
#include "ui/widgets/settings/sellers/sellers_form.h"

#include <QVBoxLayout>

UpdateSellerView::UpdateSellerView(const SellerModel &seller, QWidget *parent)
    : QWidget(parent)
    , _form(new SellersForm(SellersForm::Mode::Edit, seller.id, seller.name, seller.sellerKey,
                            this)) {
    auto *layout = new QVBoxLayout(this);
    // No margins here, so the wrapper adds no space around the form.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_form);
}

CustomDialogDesktop *UpdateSellerView::open(QWidget *opener, const SellerModel &seller) {
    return RecordDialog::openSidePanel(QStringLiteral("Edit Seller"), new UpdateSellerView(seller),
                                       opener);
}
