/*
 * Lets a SellersForm fill the whole widget, without margins of its own, and on open places a new
 * instance in a side panel titled "Create Seller"; the form does the rest.
 */
#include "ui/sellers/create_seller_view.h"

#include "ui/sellers/sellers_form.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

CreateSellerView::CreateSellerView(SettingsSellersBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , _form(new SellersForm(bloc, SellersForm::Mode::Create, 0, {}, {}, this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_form);
}

CustomDialogDesktop *CreateSellerView::open(QWidget *opener, SettingsSellersBloc &bloc) {
    return RecordDialog::openSidePanel(QStringLiteral("Create Seller"), new CreateSellerView(bloc),
                                       opener);
}
