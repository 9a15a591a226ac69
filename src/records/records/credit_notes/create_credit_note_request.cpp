/*
 * Writes one refund of a credit note as JSON and compares two such requests. Comparing uses a
 * chosen subset of the members, while writing sends all of them plus a fixed state.
 */
#include "records/credit_notes/create_credit_note_request.h"

#include "platform/json/json_record.h"

#include <tuple>

namespace {
// std::tie gathers references, not copies, so the result must be used while the request still
// exists. A member added to the class is ignored by the comparison until it is listed here.
auto comparedFields(const CreateCreditNoteRequest &r) {
    return std::tie(r.clientId, r.invoiceHeaderId, r.comment, r.sellerId, r.secondSellerId,
                    r.products, r.total, r.reference, r.paymentType, r.photo, r.valuePaid,
                    r.documentNumber, r.noteCreditId);
}
} // namespace

// Two requests that differ only in due, say 0 and 5, are equal, so equality does not prove that
// both would write the same JSON.
bool CreateCreditNoteRequest::operator==(const CreateCreditNoteRequest &other) const {
    return comparedFields(*this) == comparedFields(other);
}

// The state is a literal and not a member, so no caller can change it. Members that hold no value,
// such as noteCreditId before a first refund, are still passed to the writer.
void CreateCreditNoteRequest::toJson(JsonWriter &json) const {
    json.write("clientId", clientId)
        .write("invoiceHeaderId", invoiceHeaderId)
        .write("comment", comment)
        .write("state", "Created")
        .write("sellerId", sellerId)
        .write("secondSellerId", secondSellerId)
        .write("products", products)
        .write("total", total)
        .write("reference", reference)
        .write("paymentType", paymentType)
        .write("photo", photo)
        .write("valuePaid", valuePaid)
        .write("due", due)
        .write("documentNumber", documentNumber)
        .write("paymentTypeId", paymentTypeId)
        .write("authorizationNumber", authorizationNumber)
        .write("noteCreditId", noteCreditId);
}
