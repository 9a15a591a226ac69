/*
 * Turns what was entered in a payment form into a credit note request, or into a refusal with a
 * translated text. The checks come first and return early, so the request is filled only from an
 * entry that passed them. The document supplies client, sellers and lines, the entry supplies
 * method, amount and details.
 */
#include "domain/utilities/payments/refund_request.h"

#include "platform/localization/localization.h"
#include "utilities/general/number_helper.h"

RefundAttempt RefundRequest::build(const PaymentEntry &entry,
                                   const NewCreditNoteStateModel &document) {
    const PaymentMethod method = entry.method;
    const PaymentDetails &details = entry.details;
    if (method == PaymentMethod::None)
        return {.refusal = i18n("Select Payment Method")};
    // The card must be present here because its id is read without another test further down.
    if (method == PaymentMethod::CreditCard && (!details.card || details.card->name.isEmpty()))
        return {.refusal = i18n("Select Payment Method")};
    const std::optional<double> amount = PaymentFigures::readAmount(entry.amountText);
    // Written as a negated comparison so that NaN is refused along with zero and negative amounts.
    if (!amount || !(*amount > 0))
        return {.refusal = i18n("payment_amount_above_zero")};

    CreateCreditNoteRequest request;
    request.clientId = document.client.id;
    // The document's own id is sent as the invoice; its invoiceHeaderId is used further down as
    // the id of the credit note.
    request.invoiceHeaderId = document.id;
    request.comment = document.comment.value_or(QString());
    if (!document.sellers.isEmpty())
        request.sellerId = document.sellers.at(0).id;
    if (document.sellers.size() > 1)
        request.secondSellerId = document.sellers.at(1).id;
    for (const OrderProductModel &line : document.products)
        request.products.append(CreditNoteProductRequest::fromLine(line));
    request.total = entry.figures.due;
    request.paymentType = PaymentRequest::paymentType(method);
    request.valuePaid = *amount;
    // What remains after this refund: with 100 due and 40 entered, 60.
    request.due = NumberHelper::NumberToDecimals(entry.figures.due - *amount);
    if (method != PaymentMethod::Cash)
        request.reference = details.comment;
    if (method == PaymentMethod::CreditCard) {
        request.paymentTypeId = details.card->id;
        request.authorizationNumber = details.number;
    } else if (method != PaymentMethod::Cash) {
        // The same entered number goes to a different field than for a card, and only these
        // methods send a photo.
        request.documentNumber = details.number;
        request.photo = details.photo;
    }
    // Once the first refund has created the credit note, every later one adds
    // to it, whatever its method: a refund in parts never makes a second one.
    if (document.invoiceHeaderId)
        request.noteCreditId = document.invoiceHeaderId;
    else if (method == PaymentMethod::Cash)
        request.noteCreditId = 0;
    // A first refund that is not in cash leaves noteCreditId at its default, while a first cash
    // refund sends 0.
    return {.request = request};
}
