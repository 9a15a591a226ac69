/*
 * Lets the user pick a document type and a payment type and reloads the drawer with them. Each box
 * holds translated labels over raw values, and the raw values go into the request. Applying
 * combines them with the day, order and user copied from the state when the filter was opened,
 * then closes the dialog and hands the request to the bloc, which is held by reference and must
 * outlive the panel.
 */
#include "ui/drawer/drawer_filter.h"

#include "domain/drawer/drawer_balance_bloc.h"
#include "platform/localization/i18n.h"
#include "ui/shared/dialogs/custom_dialog_desktop.h"
#include "ui/shared/dialogs/dialog_frame.h"
#include "ui/shared/lists/record_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Each entry shows the translation of a value and stores the value itself as item data, so the
// request does not depend on the language of the interface.
QComboBox *choices(const QString &hintKey, const QStringList &values, const char *name,
                   QWidget *parent) {
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setPlaceholderText(i18n(hintKey));
    box->setAccessibleName(i18n(hintKey));
    for (const QString &value : values)
        box->addItem(i18n(value), value);
    // Index -1 means no choice: the placeholder shows, and chosen() returns nothing until the user
    // picks an entry.
    box->setCurrentIndex(-1);
    return box;
}

// An unchosen box gives an unset value, which is distinct from an empty string.
std::optional<QString> chosen(const QComboBox *box) {
    if (box->currentIndex() < 0)
        return std::nullopt;
    return box->currentData().toString();
}
} // namespace

DrawerFilter::DrawerFilter(DrawerBalanceBloc &bloc, const DrawerBalanceStateModel &model,
                           QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc)
    , _model(model)
    , _documentType(choices(QStringLiteral("Document_Type"),
                            {QStringLiteral("IN"), QStringLiteral("CN")}, "filterDocumentType",
                            this))
    , _paymentType(choices(QStringLiteral("Payment type"),
                           {QStringLiteral("Cash"), QStringLiteral("Check"),
                            QStringLiteral("CreditCard"), QStringLiteral("WireTransfer")},
                           "filterPaymentType", this))
    , _apply(new QPushButton(i18n("Apply"), this)) {
    setObjectName(QStringLiteral("DrawerFilter"));
    _apply->setObjectName(QStringLiteral("filterApply"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(i18n("Document_Type"), this));
    layout->addWidget(_documentType);
    layout->addSpacing(8);
    layout->addWidget(new QLabel(i18n("Payment type"), this));
    layout->addWidget(_paymentType);
    layout->addSpacing(16);
    layout->addWidget(_apply, 0, Qt::AlignRight);
    layout->addStretch();
    DialogFrame::setMainAction(_apply);
    connect(_apply, &QPushButton::clicked, this, &DrawerFilter::apply);
}

// Both filters are replaced, not merged with the old ones. If "Cash" is in force and the user
// applies with only a document type chosen, the payment filter is cleared. The page goes back to 1
// because other filters give another set of documents.
void DrawerFilter::apply() {
    DrawerBalanceRequest request;
    request.page = 1;
    request.date = _model.date;
    request.orderBy = _model.metadata.orderBy;
    request.orderType = _model.metadata.orderType;
    request.paymentOrder = _model.paymentOrder;
    request.selectedUser = _model.selectedUser;
    request.documentType = chosen(_documentType);
    request.paymentType = chosen(_paymentType);
    // The request is complete before the dialog closes, so nothing needs to be read from the boxes
    // afterwards.
    RecordDialog::closeDialogOf(this);
    _bloc.add(GetDrawerBalanceEvent(request));
}

void DrawerFilter::open(QWidget *opener, DrawerBalanceBloc &bloc,
                        const DrawerBalanceStateModel &model) {
    auto *dialog = RecordDialog::openSidePanel(QStringLiteral("Document_filter"),
                                               new DrawerFilter(bloc, model), opener);
    dialog->setObjectName(QStringLiteral("drawerFilterDialog"));
}
