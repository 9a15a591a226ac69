/*
 * Reads and writes an invoice header from one table that pairs each key with its member. Both
 * directions go through that table, so a key cannot be renamed for one and forgotten for the
 * other.
 */
#include "records/invoices/invoice_header_model.h"

#include "platform/json/json_fields.h"

namespace {
// The optional entries are the members held as std::optional: client, source order, comment, lines
// and payments. A new member needs an entry here to be read or written, while the defaulted
// comparison takes it in by itself. The state is plain text, so a value unknown here still reads.
const JsonFields fields{
    JsonField::required("id", &InvoiceHeaderModel::id),
    JsonField::required("companyId", &InvoiceHeaderModel::companyId),
    JsonField::required("userId", &InvoiceHeaderModel::userId),
    JsonField::required("clientId", &InvoiceHeaderModel::clientId),
    JsonField::optional("client", &InvoiceHeaderModel::client),
    JsonField::optional("orderHeaderId", &InvoiceHeaderModel::orderHeaderId),
    JsonField::required("invoiceNumber", &InvoiceHeaderModel::invoiceNumber),
    JsonField::required("total", &InvoiceHeaderModel::total),
    JsonField::required("discountTotal", &InvoiceHeaderModel::discountTotal),
    JsonField::required("taxTotal", &InvoiceHeaderModel::taxTotal),
    JsonField::required("subtotal", &InvoiceHeaderModel::subtotal),
    JsonField::optional("comment", &InvoiceHeaderModel::comment),
    JsonField::required("state", &InvoiceHeaderModel::state),
    JsonField::required("createdAt", &InvoiceHeaderModel::createdAt),
    JsonField::optional("invoiceDetails", &InvoiceHeaderModel::invoiceDetails),
    JsonField::optional("payments", &InvoiceHeaderModel::payments),
    JsonField::required("type", &InvoiceHeaderModel::type),
};
} // namespace

#include "records/invoices/invoice_header_model.h"

InvoiceHeaderModel InvoiceHeaderModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void InvoiceHeaderModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
