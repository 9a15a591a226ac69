/*
 * Stacks an icon, the formatted amount and one button in a column, and shows them in a centred
 * dialog. `open` builds the body and hands it to RecordDialog; the body keeps no pointer to that
 * dialog, and "Accept" asks RecordDialog to close the one around it. The amount is turned into
 * text once, in the constructor, so an open pop-up keeps the figure it was given.
 */
#include "ui/drawer/previous_cash_balance_pop_up.h"

#include "platform/localization/i18n.h"
#include "platform/text/format_currency.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/dialogs/dialog_frame.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/themed_icon.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

PreviousCashBalancePopUp::PreviousCashBalancePopUp(double previousCashBalance, QWidget *parent)
    : QWidget(parent)
    , _accept(new QPushButton(i18n("Accept"), this)) {
    setObjectName(QStringLiteral("PreviousCashBalancePopUp"));
    _accept->setObjectName(QStringLiteral("previousBalanceAccept"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->addWidget(new ThemedIcon(QStringLiteral(":/assets/icons/attach_money.svg"), 48, this),
                      0, Qt::AlignHCenter);
    // Caption and amount are joined with nothing between them, so any space has to come from the
    // translated caption or from the formatter.
    auto *amount = new QLabel(
        i18n("Previous_cash_balance") + FormatCurrency::format(previousCashBalance), this);
    amount->setObjectName(QStringLiteral("previousBalanceText"));
    amount->setTextFormat(Qt::PlainText);
    amount->setWordWrap(true);
    amount->setAlignment(Qt::AlignCenter);
    // Large type: the style sheet sets the labels' font, so the size goes there too.
    amount->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
    layout->addWidget(amount);
    layout->addSpacing(12);
    layout->addWidget(_accept, 0, Qt::AlignHCenter);
    DialogFrame::setMainAction(_accept);
    // The dialog is looked up from this widget when the button is pressed, as it does not exist
    // yet while the constructor runs.
    connect(_accept, &QPushButton::clicked, this, [this] { RecordDialog::closeDialogOf(this); });
}

void PreviousCashBalancePopUp::open(QWidget *opener, double previousCashBalance) {
    auto *dialog =
        RecordDialog::openCentred(QStringLiteral("Previous_balance"),
                                  new PreviousCashBalancePopUp(previousCashBalance), opener);
    dialog->setObjectName(QStringLiteral("previousBalanceDialog"));
}
