/*
 * Lays out the head of the payment dialog as a two-column grid, captions on the left and amounts
 * on the right. The total stays in row 0 and the due row stays last, moving down one row for each
 * payment added. Adding a payment does not change the due amount; the caller sets that through
 * setDue().
 */
#include "ui/payments/payment_summary.h"

#include "platform/text/format_currency.h"
#include "ui/shared/themes/app_theme.h"

#include <QGridLayout>
#include <QLabel>

PaymentSummary::PaymentSummary(const PaymentKind &kind, double total, QWidget *parent)
    : QFrame(parent)
    , _kind(kind)
    , _grid(new QGridLayout(this)) {
    setObjectName(QStringLiteral("paymentSummary"));
    setStyleSheet(QStringLiteral("#paymentSummary { border: 2px solid %1; border-radius: 12px; }")
                      .arg(AppTheme::primary.name()));
    _grid->setContentsMargins(16, 10, 16, 10);
    _grid->setHorizontalSpacing(12);
    _grid->setVerticalSpacing(6);
    _grid->setColumnStretch(0, 1);
    _total = addRow(0, kind.text(PaymentKind::Word::Total), &_totalCaption);
    _total->setObjectName(QStringLiteral("summaryTotal"));
    // The payments made go between the total and what is due; the due row is
    // moved down as they come.
    _due = addRow(1, kind.text(PaymentKind::Word::Due), &_dueCaption);
    _due->setObjectName(QStringLiteral("summaryDue"));
    for (QLabel *label : {_dueCaption, _due})
        label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16pt;"));
    _total->setText(FormatCurrency::format(total));
    setDue(total);
}

// Both labels belong to this frame. The amount label is returned empty for the caller to fill, and
// the caption is handed out only when captionLabel is not null.
QLabel *PaymentSummary::addRow(int row, const QString &caption, QLabel **captionLabel) {
    auto *name = new QLabel(caption, this);
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    auto *amount = new QLabel(this);
    amount->setTextFormat(Qt::PlainText);
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    _grid->addWidget(name, row, 0, Qt::AlignVCenter);
    _grid->addWidget(amount, row, 1);
    if (captionLabel)
        *captionLabel = name;
    return amount;
}

void PaymentSummary::setDue(double due) {
    _due->setText(FormatCurrency::format(due));
}

void PaymentSummary::addPayment(const QString &method, double amount) {
    // The first payment takes row 1 and pushes the due row to 2; the second takes row 2 and pushes
    // it to 3.
    const int row = 1 + int(_madeAmounts.size());
    // This only takes the labels out of the layout; they live on and are added again below the new
    // row.
    _grid->removeWidget(_dueCaption);
    _grid->removeWidget(_due);
    QLabel *caption = nullptr;
    QLabel *made = addRow(row, _kind.text(PaymentKind::Word::Made, method), &caption);
    made->setText(FormatCurrency::format(amount));
    _madeCaptions.append(caption);
    _madeAmounts.append(made);
    _grid->addWidget(_dueCaption, row + 1, 0, Qt::AlignVCenter);
    _grid->addWidget(_due, row + 1, 1);
}
