/*
 * Writes one payment of an invoice and compares two of them. Writing and comparing use separate
 * lists of fields, so a new field must be added to each by hand.
 */
#include "records/invoices/create_invoice_request.h"

#include "platform/json/json_record.h"

#include <tuple>

namespace {
// Ties references and copies nothing, so the result must not outlive the request it was made from.
// Both sides of the comparison pass through here, which keeps their fields in the same order.
auto comparedFields(const CreateInvoiceRequest &r) {
    return std::tie(r.clientId, r.orderHeaderId, r.comment, r.sellerId, r.secondSellerId,
                    r.products, r.total, r.reference, r.paymentType, r.photo, r.orderNumber,
                    r.valuePaid, r.invoiceNumber, r.documentNumber, r.invoiceHeaderId, r.orderIds,
                    r.change);
}
} // namespace

// Equal requests may still write different JSON: two that differ only in due, 5 against 0, compare
// equal.
bool CreateInvoiceRequest::operator==(const CreateInvoiceRequest &other) const {
    return comparedFields(*this) == comparedFields(other);
}

void CreateInvoiceRequest::toJson(JsonWriter &json) const {
    json.write("clientId", clientId)
        .write("orderHeaderId", orderHeaderId)
        .write("comment", comment)
        .write("state", "Created")
        .write("sellerId", sellerId)
        .write("secondSellerId", secondSellerId)
        .write("products", products)
        .write("total", total)
        .write("reference", reference)
        .write("paymentType", paymentType)
        .write("photo", photo)
        .write("OrderNumber", orderNumber)
        .write("valuePaid", valuePaid)
        .write("due", due)
        .write("invoiceNumber", invoiceNumber)
        .write("documentNumber", documentNumber)
        .write("invoiceHeaderId", invoiceHeaderId)
        .write("paymentTypeId", paymentTypeId)
        .write("authorizationNumber", authorizationNumber)
        .write("orderIds", orderIds)
        .write("change", change);
}
