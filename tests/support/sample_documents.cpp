/*
 * Builds the sample documents as nested JSON objects, from the inside out: taxes go into lines,
 * lines and payments into headers, and headers into list rows. Shared ids tie them together:
 * company 4, client 12, order 21 and invoice 17 recur wherever a record refers to another. Many
 * amounts are worked out by hand, so a changed number has to be followed through the records that
 * hold it. Each call returns a new object, which a caller can alter without affecting later calls.
 */
#include "sample_documents.h"

#include "sample_records.h"

#include <QJsonArray>

namespace SampleDocuments {

QJsonObject seller(int id) {
    // The name follows the id, as in "Vendedor 4", but the key is the same for every seller.
    return {{"id", id}, {"name", QStringLiteral("Vendedor %1").arg(id)}, {"sellerKey", "V0"}};
}

QJsonObject client() {
    // The seller id has to match the nested seller(4). QJsonValue() is a JSON null, so a field
    // without a value still has its key.
    return {{"id", 12},
            {"companyId", 4},
            {"key", "1710034065"},
            {"ruc", "1710034065"},
            {"name", "José Muñoz"},
            {"address", "Av. Amazonas N24"},
            {"city", "Quito"},
            {"phoneNumber", "0991234567"},
            {"homePhoneNumber", QJsonValue()},
            {"email", "jose@example.com"},
            {"sellerId", 4},
            {"seller", seller(4)},
            {"secondSellerId", QJsonValue()},
            {"secondSeller", QJsonValue()},
            {"discount", 5},
            {"dateOfBirth", QJsonValue()},
            {"secondEmail", QJsonValue()},
            {"notes", QJsonValue()}};
}

QJsonObject orderTax() {
    // The tax is 15 percent of the line's subtotal: 0.7 x 0.15 = 0.105. The detail id 31 is that
    // of orderLine().
    return {{"id", 51},    {"companyId", 4},    {"orderDetailId", 31}, {"taxId", 3},
            {"value", 15}, {"useValue", false}, {"totalTax", 0.105}};
}

QJsonObject orderLine() {
    // The amounts build on each other: 2 x 0.35 = 0.7 as subtotal, and 0.7 + 0.105 tax = 0.805 as
    // total.
    return {{"id", 31},
            {"companyId", 4},
            {"orderHeaderId", 21},
            {"productId", 1},
            {"quantity", 2},
            {"total", 0.805},
            {"discountTotal", 0},
            {"taxTotal", 0.105},
            {"subtotal", 0.7},
            {"warehouseCode", "B01"},
            {"orderTaxDetails", QJsonArray{orderTax()}},
            {"product", SampleRecords::product()},
            {"deliveredCounter", 0},
            {"orderStatus", false},
            {"discountPercent", 0},
            {"price", 0.35}};
}

QJsonObject orderHeader() {
    // There is one line, so the totals here equal that line's. The second seller, 6, belongs to
    // the order alone, since the client has none.
    return {{"id", 21},
            {"companyId", 4},
            {"userId", "u-1"},
            {"clientId", 12},
            {"client", client()},
            {"orderNumber", "001-000021"},
            {"total", 0.805},
            {"discountTotal", 0},
            {"taxTotal", 0.105},
            {"subtotal", 0.7},
            {"comment", "sin cebolla"},
            {"state", "Active"},
            {"createdAt", "2025-03-05T10:15:00.000Z"},
            {"orderDetails", QJsonArray{orderLine()}},
            {"seller", seller(4)},
            {"secondSeller", seller(6)}};
}

QJsonObject orderRow() {
    // The client's id, name and number repeat those inside the header's client and must change
    // with client().
    return {{"order", orderHeader()},    {"clientId", 12},     {"clientName", "José Muñoz"},
            {"clientRuc", "1710034065"}, {"sendToERP", false}, {"errorErp", QJsonValue()}};
}

QJsonObject payment() {
    // Of the total of 50, 30 is paid and 20 remains due. The payment belongs to invoice 17, so its
    // order id is null.
    return {{"id", 9},
            {"companyId", 4},
            {"orderHeaderId", QJsonValue()},
            {"orderNumber", ""},
            {"total", 50},
            {"reference", "abono"},
            {"paymentType", "CreditCard"},
            {"photo", ""},
            {"valuePaid", 30},
            {"due", 20},
            {"invoiceNumber", "001-001-000017"},
            {"documentNumber", ""},
            {"invoiceHeaderId", 17},
            {"paymentTypeId", 3},
            {"authorizationNumber", "A-55"}};
}

QJsonObject invoiceLine() {
    // Has the same amounts as orderLine(), but the taxes sit under a key of their own and refer to
    // detail 41. The product is given by id only.
    return {{"id", 41},
            {"companyId", 4},
            {"invoiceHeaderId", 17},
            {"productId", 1},
            {"quantity", 2},
            {"total", 0.805},
            {"discountTotal", 0},
            {"taxTotal", 0.105},
            {"subtotal", 0.7},
            {"warehouseCode", "B01"},
            {"invoiceTaxDetails", QJsonArray{QJsonObject{{"id", 61},
                                                         {"companyId", 4},
                                                         {"invoiceDetailId", 41},
                                                         {"taxId", 3},
                                                         {"value", 15},
                                                         {"useValue", false},
                                                         {"totalTax", 0.105}}}},
            {"price", 0.35}};
}

QJsonObject invoiceHeader() {
    // The totals stand on their own: 43.48 + 6.52 = 50 agrees with the total of payment(), not
    // with the 0.805 of the single line.
    return {{"id", 17},
            {"companyId", 4},
            {"userId", "u-1"},
            {"clientId", 12},
            {"client", client()},
            {"orderHeaderId", 21},
            {"invoiceNumber", "001-001-000017"},
            {"total", 50},
            {"discountTotal", 0},
            {"taxTotal", 6.52},
            {"subtotal", 43.48},
            {"comment", QJsonValue()},
            {"state", "Completed"},
            {"createdAt", "2025-03-05T11:00:00"},
            {"invoiceDetails", QJsonArray{invoiceLine()}},
            {"payments", QJsonArray{payment()}},
            {"type", "IN"}};
}

QJsonObject invoiceRow() {
    // The ERP report is a string that happens to contain JSON, so a reader gets text here and not
    // a nested object.
    return {{"invoice", invoiceHeader()},
            {"clientId", 12},
            {"clientName", "José Muñoz"},
            {"clientRuc", "1710034065"},
            {"sendToERP", true},
            {"sendToSRI", true},
            {"authorizedSRI", false},
            {"errorSRI", false},
            {"errorErp", R"({"message":"timeout"})"}};
}

QJsonObject creditNoteLine() {
    QJsonObject line = invoiceLine();
    // take() removes the list from its old key and hands it over, so the line carries the taxes
    // only under the credit-note name. The entries themselves still use "invoiceDetailId".
    line.insert("creditNoteTaxDetails", line.take("invoiceTaxDetails"));
    return line;
}

QJsonObject creditNoteHeader() {
    // The total is 10 + 1.5 tax = 11.5. The number ends in 3, the id of this credit note, while
    // the header id refers to invoice 17.
    return {{"id", 3},
            {"companyId", 4},
            {"userId", "u-1"},
            {"clientId", 12},
            {"client", client()},
            {"invoiceHeaderId", 17},
            {"invoiceNumber", "001-001-000003"},
            {"total", 11.5},
            {"discountTotal", 0},
            {"taxTotal", 1.5},
            {"subtotal", 10},
            {"comment", "devolución"},
            {"state", "Completed"},
            {"createdAt", "2025-03-06T09:00:00"},
            {"creditNoteDetails", QJsonArray{creditNoteLine()}}};
}

QJsonObject creditNoteRow() {
    // The SRI error is set here, unlike in invoiceRow(). SampleCreditNotes::json() replaces it
    // with the value of its Row.
    return {{"creditNote", creditNoteHeader()}, {"clientId", 12},     {"clientName", "José Muñoz"},
            {"clientRuc", "1710034065"},        {"sendToERP", false}, {"sendToSRI", false},
            {"authorizedSRI", false},           {"errorSRI", true},   {"errorErp", QJsonValue()}};
}

} // namespace SampleDocuments
