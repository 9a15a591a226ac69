// Credit notes made on the new-credit-note page: the completed invoices they
// are made from, and the credit note the server prepares from one of them.
#include "http/refusal.h"
#include "resources/credit_notes/credit_notes_routes.h"
#include "resources/documents/document_rows.h"
#include "resources/invoices/invoices_routes.h"
#include "resources/shared/list_page.h"
#include "store/money.h"
#include "store/store.h"

#include <QJsonArray>

#include <algorithm>

namespace {
const QString invoicesTable = QStringLiteral("invoices");
const QString completedState = QStringLiteral("Completed");

QJsonValue field(const QJsonObject &row, const char *key) {
    return row.value(QLatin1String(key));
}

// The credit note prepared from a completed invoice: its client, its lines as
// billed (quantity, unit price and discount), its sellers, its number and
// date and its price ranges, in the state "Created". The credit note names
// the invoice by "id".
QJsonObject prepared(const QJsonObject &invoice) {
    QJsonArray sellers;
    for (const char *key : {"seller", "secondSeller"}) {
        if (field(invoice, key).isObject())
            sellers.append(field(invoice, key));
    }
    return {
        {QStringLiteral("id"), field(invoice, "id").toInteger()},
        {QStringLiteral("client"), field(invoice, "client")},
        {QStringLiteral("products"),
         StoredAmounts::linesForWire(field(invoice, "products").toArray())},
        {QStringLiteral("state"), QStringLiteral("Created")},
        {QStringLiteral("comment"), field(invoice, "comment")},
        {QStringLiteral("sellers"), sellers},
        {QStringLiteral("invoiceNumber"), field(invoice, "invoiceNumber")},
        {QStringLiteral("invoiceHeaderId"), QJsonValue::Null},
        {QStringLiteral("invoiceDate"), field(invoice, "invoiceDate")},
        {QStringLiteral("pdfFile"), QJsonValue::Null},
        {QStringLiteral("fileName"), QJsonValue::Null},
        {QStringLiteral("pricesList"), field(invoice, "pricesList").isArray()
                                           ? field(invoice, "pricesList")
                                           : QJsonValue(QJsonArray())},
    };
}
} // namespace

namespace credit_notes {

// The completed invoices, found by number or by the client's name or
// identification: the ones goods can be returned from.
Reply completedInvoices(const Resources &r, const Call &call) {
    return Reply::json(invoices::documentRows().listPage(
        r.store, invoicesTable, ListQuery::read(call.query()), QStringLiteral("invoices"),
        QStringLiteral("/api/v1/invoices/completed"), completedState));
}

Reply fromInvoice(const Resources &r, const Call &call) {
    const QJsonObject &invoice = r.store.row(invoicesTable, call.pathId());
    if (field(invoice, "state").toString() != completedState)
        throw Refusal::badInput(
            QStringLiteral("Only a completed invoice can be made into a credit note."));
    return Reply::json(prepared(invoice));
}

} // namespace credit_notes
