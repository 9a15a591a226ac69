/*
 * Fills a viewed invoice from JSON through a table of keys and members, with nested client, lines
 * and payments read as part of it. The table serves reading only, as this model has no writer.
 */
#include "records/invoices/view_invoice_state_model.h"

#include "platform/json/json_fields.h"
#include "records/documents/document_bytes.h"

namespace {
// The pdfFile entry goes through its own reader, noDocumentIn, instead of the plain optional one.
const JsonFields fields{
    JsonField::required("id", &ViewInvoiceStateModel::id),
    JsonField::required("client", &ViewInvoiceStateModel::client),
    JsonField::required("products", &ViewInvoiceStateModel::products),
    JsonField::required("invoiceNumber", &ViewInvoiceStateModel::invoiceNumber),
    JsonField::required("invoiceDate", &ViewInvoiceStateModel::invoiceDate),
    JsonField::required("state", &ViewInvoiceStateModel::state),
    JsonField::optional("comment", &ViewInvoiceStateModel::comment),
    JsonField::optional("seller", &ViewInvoiceStateModel::seller),
    JsonField::optional("secondSeller", &ViewInvoiceStateModel::secondSeller),
    JsonField::required("payments", &ViewInvoiceStateModel::payments),
    JsonField::readWith("pdfFile", &ViewInvoiceStateModel::pdfFile, noDocumentIn),
    JsonField::optional("fileName", &ViewInvoiceStateModel::fileName),
    JsonField::optional("pricesList", &ViewInvoiceStateModel::pricesList),
};
} // namespace

// Works on a copy, so the invoice it is called on keeps its document. Bytes and file name are
// cleared together, so no name is left without its document; since equality compares both, two
// invoices differing only there become equal.
ViewInvoiceStateModel ViewInvoiceStateModel::withoutDocument() const {
    ViewInvoiceStateModel copy = *this;
    copy.pdfFile.reset();
    copy.fileName.reset();
    return copy;
}

ViewInvoiceStateModel ViewInvoiceStateModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}
