#include "records/payments/payment_request.h"

#include "platform/localization/localization.h"
#include "platform/text/number_helper.h"

QString PaymentRequest::paymentType(PaymentMethod method) {
    switch (method) {
    case PaymentMethod::Cash:
        return QStringLiteral("Cash");
    case PaymentMethod::WireTransfer:
        return QStringLiteral("WireTransfer");
    case PaymentMethod::Check:
        return QStringLiteral("Check");
    case PaymentMethod::CreditCard:
        return QStringLiteral("CreditCard");
    case PaymentMethod::None:
        break;
    }
    return {};
}

QString PaymentRequest::numberLabel(PaymentMethod method) {
    switch (method) {
    case PaymentMethod::WireTransfer:
        return QStringLiteral("Wire Transfer Number");
    case PaymentMethod::Check:
        return QStringLiteral("Check Number");
    case PaymentMethod::CreditCard:
        return QStringLiteral("Authorization Number");
    case PaymentMethod::Cash:
    case PaymentMethod::None:
        break;
    }
    return {};
}

bool PaymentRequest::takesPhoto(PaymentMethod method) {
    return method == PaymentMethod::WireTransfer || method == PaymentMethod::Check;
}

std::optional<QString> PaymentRequest::refusal(PaymentMethod method, const PaymentDetails &details,
                                               const std::optional<double> &amount) {
    if (method == PaymentMethod::None)
        return i18n("Select Payment Method");
    if (method == PaymentMethod::CreditCard && (!details.card || details.card->name.isEmpty()))
        return i18n("Select Payment Method");
    if (!amount || !(*amount > 0))
        return i18n("payment_amount_above_zero");
    return std::nullopt;
}

PaymentAttempt PaymentRequest::build(PaymentMethod method, const NewInvoiceStateModel &document,
                                     const PaymentFigures &figures, const QString &amountText,
                                     const PaymentDetails &details,
                                     const std::optional<QString> &invoiceNumber) {
    const std::optional<double> amount = PaymentFigures::readAmount(amountText);
    if (const std::optional<QString> refused = refusal(method, details, amount))
        return {.refusal = *refused};
    const QString label = numberLabel(method);
    if (!label.isEmpty() && details.number.trimmed().isEmpty())
        return {.refusal = i18n("required_validation_error", {i18n(label)})};

    CreateInvoiceRequest request;
    fillDocument(request, document);
    request.orderHeaderId = document.id;
    for (const OrderProductModel &line : document.products)
        request.products.append(InvoiceProductRequest::fromLine(line));
    request.total = figures.due;
    request.paymentType = paymentType(method);
    if (!document.orderNumbers.isEmpty())
        request.orderNumber = document.orderNumbers.first();
    request.valuePaid = *amount;
    request.due = NumberHelper::NumberToDecimals(figures.due - *amount);
    request.invoiceNumber = invoiceNumber;
    request.invoiceHeaderId = document.invoiceHeaderId;
    request.orderIds = document.orderIds;
    request.change = figures.edited(amountText).change;
    fillDetails(request, method, details);
    return {.request = request};
}
