#include "records/invoices/invoice_header_model.h"

InvoiceHeaderModel InvoiceHeaderModel::fromJson(const JsonReader &json) {
    return {json.required<qint64>("id"),
            json.required<qint64>("companyId"),
            json.required<QString>("userId"),
            json.required<qint64>("clientId"),
            json.optional<ClientModel>("client"),
            json.optional<qint64>("orderHeaderId"),
            json.required<QString>("invoiceNumber"),
            json.required<double>("total"),
            json.required<double>("discountTotal"),
            json.required<double>("taxTotal"),
            json.required<double>("subtotal"),
            json.optional<QString>("comment"),
            json.required<QString>("state"),
            json.required<QDateTime>("createdAt"),
            json.optional<QList<InvoiceDetailModel>>("invoiceDetails"),
            json.optional<QList<PaymentModel>>("payments"),
            json.required<QString>("type")};
}

void InvoiceHeaderModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("companyId", companyId)
        .write("userId", userId)
        .write("clientId", clientId)
        .write("client", client)
        .write("orderHeaderId", orderHeaderId)
        .write("invoiceNumber", invoiceNumber)
        .write("total", total)
        .write("discountTotal", discountTotal)
        .write("taxTotal", taxTotal)
        .write("subtotal", subtotal)
        .write("comment", comment)
        .write("state", state)
        .write("createdAt", createdAt)
        .write("invoiceDetails", invoiceDetails)
        .write("payments", payments)
        .write("type", type);
}
