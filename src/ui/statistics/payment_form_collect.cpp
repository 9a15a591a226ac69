/*
 * Shows the four amounts collected as a row of figures, each made of a formatted amount, a picture
 * and a caption. All the display is left to FigurePanel; the constructor only prepares the
 * entries.
 */
#include "ui/statistics/payment_form_collect.h"

#include "platform/text/format_currency.h"
#include "ui/shared/pictures/svg_pictures.h"

namespace statistics {

namespace {
// The height is a limit too, and the proportions are kept: a picture rendered at 100 by 110 comes
// out at 50 by 55, one at 100 by 40 stays as it is.
QPixmap picture(const char *name) {
    // 100 by 55: the pictures are drawn to that width.
    return SvgPictures::picture(QStringLiteral(":/assets/pics/%1.svg").arg(name), 100)
        .scaled(100, 55, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

PaymentFormCollect::PaymentFormCollect(double cash, double creditCard, double check,
                                       double wireTransfer, QWidget *parent)
    : FigurePanel(QStringLiteral("Payment Form Collect"),
                  {
                      {FormatCurrency::format(cash), picture("Cash"), QStringLiteral("Cash")},
                      {FormatCurrency::format(creditCard), picture("CreditCard"),
                       QStringLiteral("credit_card")},
                      {FormatCurrency::format(check), picture("Check"), QStringLiteral("Check")},
                      {FormatCurrency::format(wireTransfer), picture("Transfer"),
                       QStringLiteral("Wire Transfer")},
                  },
                  parent) {
    setObjectName(QStringLiteral("paymentFormCollect"));
}

} // namespace statistics
