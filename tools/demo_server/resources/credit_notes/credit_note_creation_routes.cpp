// Credit notes made on the new-credit-note page: the completed invoices they
// are made from, and the credit note the server prepares from one of them.
#include "http/refusal.h"
#include "resources/credit_notes/credit_notes_routes.h"
#include "resources/documents/document_rows.h"
#include "resources/invoices/invoices_routes.h"
#include "resources/shared/list_page.h"
#include "store/money.h"
#include "store/rows/document_row.h"
#include "store/store.h"

#include <QJsonArray>

#include <algorithm>

namespace {
const QString invoicesTable = QStringLiteral("invoices");
const QString completedState = QStringLiteral("Completed");

// The credit note prepared from a completed invoice: its client, its lines as
// billed (quantity, unit price and discount), its sellers, its number and
// date and its price ranges, in the state "Created". The credit note names
// the invoice by "id".
QJsonObject prepared(const DocumentRow &invoice) {
    QJsonArray sellers;
    for (const char *key : {"seller", "secondSeller"}) {
        if (invoice.value(key).isObject())
            sellers.append(invoice.value(key));
    }
    return {
        {QStringLiteral("id"), invoice.id()},
        {QStringLiteral("client"), invoice.value("client")},
        {QStringLiteral("products"), StoredAmounts::linesForWire(invoice.products())},
        {QStringLiteral("state"), QStringLiteral("Created")},
        {QStringLiteral("comment"), invoice.value("comment")},
        {QStringLiteral("sellers"), sellers},
        {QStringLiteral("invoiceNumber"), invoice.value("invoiceNumber")},
        {QStringLiteral("invoiceHeaderId"), QJsonValue::Null},
        {QStringLiteral("invoiceDate"), invoice.value("invoiceDate")},
        {QStringLiteral("pdfFile"), QJsonValue::Null},
        {QStringLiteral("fileName"), QJsonValue::Null},
        {QStringLiteral("pricesList"), invoice.value("pricesList").isArray()
                                           ? invoice.value("pricesList")
                                           : QJsonValue(QJsonArray())},
    };
}
} // namespace

namespace credit_notes {

// The completed invoices, found by number or by the client's name or
// identification: the ones goods can be returned from.
Reply completedInvoices(const Resources &r, const Call &call) {
    return Reply::json(invoices::documentRows().listPage(
        r.store, invoicesTable, PageQuery::read(call.query()), QStringLiteral("invoices"),
        QStringLiteral("/api/v1/invoices/completed"), completedState));
}

Reply fromInvoice(const Resources &r, const Call &call) {
    const DocumentRow invoice = r.store.row(invoicesTable, call.pathId());
    if (invoice.state() != completedState)
        throw Refusal::badInput(
            QStringLiteral("Only a completed invoice can be made into a credit note."));
    return Reply::json(prepared(invoice));
}

} // namespace credit_notes
