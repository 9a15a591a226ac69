/*
 * Reads the state of an invoice being made from one table, which also says for each key what
 * happens when it is missing.
 */
#include "records/invoices/new_invoice_state_model.h"

#include "platform/json/json_fields.h"
#include "records/documents/document_bytes.h"

namespace {
// Order numbers and order ids fall back to empty lists, so InvoiceKind::sourcesOf can copy them
// without testing for absence. Each has its own default: one may be missing while the other is
// filled. The PDF goes through its own function, noDocumentIn, instead of the usual reading of a
// member.
const JsonFields fields{
    JsonField::optional("id", &NewInvoiceStateModel::id),
    JsonField::required("client", &NewInvoiceStateModel::client),
    JsonField::required("products", &NewInvoiceStateModel::products),
    JsonField::required("state", &NewInvoiceStateModel::state),
    JsonField::optional("comment", &NewInvoiceStateModel::comment),
    JsonField::required("sellers", &NewInvoiceStateModel::sellers),
    JsonField::withDefault("orderNumbers", &NewInvoiceStateModel::orderNumbers, QStringList()),
    JsonField::optional("invoiceHeaderId", &NewInvoiceStateModel::invoiceHeaderId),
    JsonField::readWith("pdfFile", &NewInvoiceStateModel::pdfFile, noDocumentIn),
    JsonField::optional("fileName", &NewInvoiceStateModel::fileName),
    JsonField::optional("pricesList", &NewInvoiceStateModel::pricesList),
    JsonField::withDefault("orderIds", &NewInvoiceStateModel::orderIds, QList<qint64>()),
    JsonField::optional("searchClientRuc", &NewInvoiceStateModel::searchClientRuc),
};
} // namespace

NewInvoiceStateModel NewInvoiceStateModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}
