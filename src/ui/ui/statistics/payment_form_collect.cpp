/*
 * Shows the amounts collected in cash and by credit card, check and wire transfer as four figures,
 * giving FigurePanel an amount, a picture, a label and a refund line for each. Both totals are
 * read only while the panel is built, so new totals need a new panel.
 */
#include "ui/statistics/payment_form_collect.h"

#include "platform/localization/i18n.h"
#include "platform/text/format_currency.h"
#include "ui/shared/pictures/svg_pictures.h"

namespace statistics {

namespace {
// Scaling fits the picture inside 100 by 55 without distorting it: one rendered at 100 by 110 ends
// up 50 by 55.
QPixmap picture(const char *name) {
    // 100 by 55: the pictures are drawn to that width.
    return SvgPictures::picture(QStringLiteral(":/assets/pics/%1.svg").arg(name), 100)
        .scaled(100, 55, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// "Refunds -$ 1.50"; nothing when nothing went back.
QString refunded(double amount) {
    // Refund totals come in as positive amounts and are negated for display, so 1.5 is formatted
    // as -1.5. Exactly 0 gives an empty string.
    return amount == 0 ? QString()
                       : i18n("Refunds") + QLatin1Char(' ') + FormatCurrency::format(-amount);
}
} // namespace

PaymentFormCollect::PaymentFormCollect(const PaymentFormTotals &collected,
                                       const PaymentFormTotals &refunds, QWidget *parent)
    : FigurePanel(QStringLiteral("Payment Form Collect"),
                  {
                      {FormatCurrency::format(collected.cash), picture("Cash"),
                       QStringLiteral("Cash"), refunded(refunds.cash)},
                      {FormatCurrency::format(collected.creditCard), picture("CreditCard"),
                       QStringLiteral("credit_card"), refunded(refunds.creditCard)},
                      {FormatCurrency::format(collected.check), picture("Check"),
                       QStringLiteral("Check"), refunded(refunds.check)},
                      {FormatCurrency::format(collected.wireTransfer), picture("Transfer"),
                       QStringLiteral("Wire Transfer"), refunded(refunds.wireTransfer)},
                  },
                  parent) {
    setObjectName(QStringLiteral("paymentFormCollect"));
}

} // namespace statistics
