/*
 * Checks one payment of an invoice and turns it into the request to send. The differences between
 * the methods sit in one table, traitsOf, which the small lookups read and build() uses through
 * them. build() reads the amount, lets refusal() judge it, checks the method's number, and only
 * then fills the request, so a refused payment carries a reason and no request.
 */
#include "records/payments/payment_request.h"

#include "platform/localization/i18n.h"
#include "platform/text/number_helper.h"

namespace {
// What tells the methods apart: the "paymentType" the server knows, the key of
// the method's name on screen, the key of its number field's caption (none for
// cash) and whether a voucher picture goes with it.
struct MethodTraits {
    QString paymentType;
    QString nameKey;
    QString numberLabel;
    bool takesPhoto = false;
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// method added without its traits.
MethodTraits traitsOf(PaymentMethod method) {
    switch (method) {
    case PaymentMethod::Cash:
        return {QStringLiteral("Cash"), QStringLiteral("Cash"), {}, false};
    case PaymentMethod::WireTransfer:
        return {QStringLiteral("WireTransfer"), QStringLiteral("Wire Transfer"),
                QStringLiteral("Wire Transfer Number"), true};
    case PaymentMethod::Check:
        return {QStringLiteral("Check"), QStringLiteral("Check"), QStringLiteral("Check Number"),
                true};
    case PaymentMethod::CreditCard:
        return {QStringLiteral("CreditCard"), QStringLiteral("credit_card"),
                QStringLiteral("Authorization Number"), false};
    case PaymentMethod::None:
        break;
    }
    // None ends up here: three empty texts and no photo.
    return {};
}
} // namespace

QString PaymentRequest::paymentType(PaymentMethod method) {
    return traitsOf(method).paymentType;
}

QString PaymentRequest::nameKey(PaymentMethod method) {
    return traitsOf(method).nameKey;
}

QString PaymentRequest::numberLabel(PaymentMethod method) {
    return traitsOf(method).numberLabel;
}

bool PaymentRequest::takesPhoto(PaymentMethod method) {
    return traitsOf(method).takesPhoto;
}

std::optional<QString> PaymentRequest::refusal(PaymentMethod method, const PaymentDetails &details,
                                               const std::optional<double> &amount) {
    if (method == PaymentMethod::None)
        return i18n("Select Payment Method");
    // An unnamed card is refused like a missing one. Passing this test is also what lets
    // fillDetails dereference details.card for a credit card.
    if (method == PaymentMethod::CreditCard && (!details.card || details.card->name.isEmpty()))
        return i18n("Select Payment Method");
    // Written as a negated "greater than" so that a NaN would be refused too, which "<= 0" would
    // let through.
    if (!amount || !(*amount > 0))
        return i18n("payment_amount_above_zero");
    return std::nullopt;
}

PaymentAttempt PaymentRequest::build(PaymentMethod method, const NewInvoiceStateModel &document,
                                     const PaymentFigures &figures, const QString &amountText,
                                     const PaymentDetails &details,
                                     const std::optional<QString> &invoiceNumber) {
    const std::optional<double> amount = PaymentFigures::readAmount(amountText);
    // The method, card and amount are judged before the number field, so with several things wrong
    // the user sees this reason first.
    if (const std::optional<QString> refused = refusal(method, details, amount))
        return {.refusal = *refused};
    const QString label = numberLabel(method);
    // Cash has no label and skips this test; for the other methods a number made of blanks counts
    // as empty.
    if (!label.isEmpty() && details.number.trimmed().isEmpty())
        return {.refusal = i18n("required_validation_error", {i18n(label)})};

    CreateInvoiceRequest request;
    fillDocument(request, document);
    request.orderHeaderId = document.id;
    for (const OrderProductModel &line : document.products)
        request.products.append(InvoiceProductRequest::fromLine(line));
    // The total sent is what was due before this payment, not the document's full total: with
    // 45.20 still due, paying 20 sends total 45.20, valuePaid 20 and due 25.20.
    request.total = figures.due;
    request.paymentType = paymentType(method);
    // Only the first order number goes along, whereas orderIds below is sent whole.
    if (!document.orderNumbers.isEmpty())
        request.orderNumber = document.orderNumbers.first();
    request.valuePaid = *amount;
    request.due = NumberHelper::NumberToDecimals(figures.due - *amount);
    request.invoiceNumber = invoiceNumber;
    request.invoiceHeaderId = document.invoiceHeaderId;
    request.orderIds = document.orderIds;
    // Worked out anew from amountText, the same text valuePaid comes from, so the two agree even
    // if figures was made for another text.
    request.change = figures.edited(amountText).change;
    fillDetails(request, method, details);
    return {.request = request};
}
