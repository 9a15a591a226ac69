/*
 * Makes invoice rows from short Row descriptions and writes them back as server pages. row()
 * decodes the full sample invoice and overwrites the described fields; page() goes the other way
 * and copies those fields from the record onto a new sample row. A field has to be handled in both
 * functions to survive the trip.
 */
#include "sample_invoices.h"

#include "sample_answers.h"
#include "sample_documents.h"

#include "platform/json/json.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace SampleInvoices {

InvoiceModel row(const Row &row) {
    // Fields that Row lacks keep the sample's values: sendToERP stays true, and the subtotal and
    // tax do not follow a changed total.
    InvoiceModel invoice = SampleAnswers::decoded<InvoiceModel>(
        QJsonDocument(SampleDocuments::invoiceRow()).toJson(QJsonDocument::Compact));
    invoice.header.id = row.id;
    invoice.header.invoiceNumber = row.number;
    invoice.header.state = row.state;
    invoice.header.total = row.total;
    invoice.clientName = QStringLiteral("Cliente %1").arg(row.id);
    invoice.sendToSRI = row.sendToSRI;
    invoice.authorizedSRI = row.authorizedSRI;
    invoice.errorSRI = row.errorSRI;
    invoice.errorErp = row.errorErp;
    return invoice;
}

QList<InvoiceModel> rows() {
    // Members left out take the defaults of Row, so 17 and 19 are "Completed", and the total is 50
    // throughout.
    return {
        row({.id = 17, .number = "001-002-000017"}),
        row({.id = 18, .number = "001-002-000018", .state = "Invalidated"}),
        row({.id = 19, .number = "001-002-000019", .errorErp = QStringLiteral("Sin conexión")})};
}

QByteArray page(const QList<InvoiceModel> &invoices, const PaginationMetadataModel &metadata) {
    QJsonArray list;
    for (const InvoiceModel &invoice : invoices) {
        // The invoice records are read only; write the row as the server would.
        QJsonObject json = SampleDocuments::invoiceRow();
        // This is a copy, which takes effect only when it is inserted again below. Lines, payments
        // and client come from the sample, not from `invoice`.
        QJsonObject header = json.value("invoice").toObject();
        header.insert("id", invoice.header.id);
        header.insert("invoiceNumber", invoice.header.invoiceNumber);
        header.insert("state", invoice.header.state);
        header.insert("total", invoice.header.total);
        json.insert("invoice", header);
        json.insert("clientName", invoice.clientName);
        json.insert("clientRuc", invoice.clientRuc);
        json.insert("sendToERP", invoice.sendToERP);
        json.insert("sendToSRI", invoice.sendToSRI);
        json.insert("authorizedSRI", invoice.authorizedSRI);
        json.insert("errorSRI", invoice.errorSRI);
        // An absent report is written as null, so the key is present either way.
        json.insert("errorErp", invoice.errorErp ? QJsonValue(*invoice.errorErp) : QJsonValue());
        list.append(json);
    }
    return SampleAnswers::page("invoices", list, metadata);
}

} // namespace SampleInvoices
