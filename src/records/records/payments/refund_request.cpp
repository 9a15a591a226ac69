#include "records/payments/refund_request.h"

#include "platform/text/number_helper.h"

RefundAttempt RefundRequest::build(const PaymentEntry &entry,
                                   const NewCreditNoteStateModel &document) {
    const PaymentMethod method = entry.method;
    const PaymentDetails &details = entry.details;
    const std::optional<double> amount = PaymentFigures::readAmount(entry.amountText);
    if (const std::optional<QString> refused = PaymentRequest::refusal(method, details, amount))
        return {.refusal = *refused};

    CreateCreditNoteRequest request;
    PaymentRequest::fillDocument(request, document);
    request.invoiceHeaderId = document.id;
    for (const OrderProductModel &line : document.products)
        request.products.append(CreditNoteProductRequest::fromLine(line));
    request.total = entry.figures.due;
    request.paymentType = PaymentRequest::paymentType(method);
    request.valuePaid = *amount;
    request.due = NumberHelper::NumberToDecimals(entry.figures.due - *amount);
    PaymentRequest::fillDetails(request, method, details);
    // Once the first refund has created the credit note, every later one adds
    // to it, whatever its method: a refund in parts never makes a second one.
    if (document.invoiceHeaderId)
        request.noteCreditId = document.invoiceHeaderId;
    else if (method == PaymentMethod::Cash)
        request.noteCreditId = 0;
    return {.request = request};
}
