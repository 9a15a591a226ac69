/*
 * Puts a SellersFormReadOnly, without extra margins, into a side panel titled "Seller". The view
 * keeps only a pointer to that form, which stores its own copy of the seller, so the caller's
 * record need not outlive the call to open.
 */
#include "ui/sellers/info_seller_view.h"

#include "ui/sellers/sellers_form_read_only.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

InfoSellerView::InfoSellerView(SettingsSellersBloc &bloc, const RoutePermission &grants,
                               const SellerModel &seller, QWidget *parent)
    : QWidget(parent)
    , _form(new SellersFormReadOnly(bloc, grants, seller, this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_form);
}

CustomDialogDesktop *InfoSellerView::open(QWidget *opener, SettingsSellersBloc &bloc,
                                          const RoutePermission &grants,
                                          const SellerModel &seller) {
    return RecordDialog::openSidePanel(QStringLiteral("Seller"),
                                       new InfoSellerView(bloc, grants, seller), opener);
}
