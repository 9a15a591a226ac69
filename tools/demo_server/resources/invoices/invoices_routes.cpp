// Invoices: the paged list, one invoice with its payments, invalidation and the
// passing on to the tax authority (SRI) or to the ERP; and the printed invoice.
#include "resources/invoices/invoices_routes.h"
#include "http/refusal.h"
#include "resources/documents/document_rows.h"
#include "resources/shared/list_page.h"
#include "store/rows/document_row.h"
#include "store/store.h"

#include <QJsonArray>

#include <algorithm>

namespace {
const QString invoicesTable = QStringLiteral("invoices");
const QString paymentsTable = QStringLiteral("payments");
const QString completedState = QStringLiteral("Completed");
const QString invalidatedState = QStringLiteral("Invalidated");

const DocumentRows invoiceRowsOf{
    .headerKey = QStringLiteral("invoice"),
    .numberKey = QStringLiteral("invoiceNumber"),
    .type = QStringLiteral("IN"),
    .linkKey = QStringLiteral("invoiceHeaderId"),
    .viewKeys = {QStringLiteral("id"), QStringLiteral("client"), QStringLiteral("products"),
                 QStringLiteral("invoiceNumber"), QStringLiteral("invoiceDate"),
                 QStringLiteral("state"), QStringLiteral("comment"), QStringLiteral("seller"),
                 QStringLiteral("secondSeller"), QStringLiteral("pdfFile"),
                 QStringLiteral("fileName"), QStringLiteral("pricesList")},
};
} // namespace

namespace invoices {

const DocumentRows &documentRows() {
    return invoiceRowsOf;
}

Reply list(const Resources &r, const Call &call) {
    return Reply::json(invoiceRowsOf.listPage(r.store, invoicesTable, ListQuery::read(call.query()),
                                              QStringLiteral("invoices"),
                                              QStringLiteral("/api/v1/invoices")));
}

Reply one(const Resources &r, const Call &call) {
    return Reply::json(invoiceRowsOf.view(r.store, r.store.row(invoicesTable, call.pathId()),
                                          paymentsTable, call.origin()));
}

// Invalidating keeps the invoice, in the state "Invalidated". One the tax
// authority has taken has a document of its own there: 406.
Reply cancel(const Resources &r, const Call &call) {
    QJsonObject invoice = r.store.row(invoicesTable, call.fields().integer("id"));
    if (DocumentRow(invoice).state() == invalidatedState)
        throw Refusal::badInput(QStringLiteral("The invoice is invalidated already."));
    if (DocumentRow(invoice).flag("authorizedSRI"))
        throw Refusal(406, QStringLiteral("Related Document"));
    invoice.insert(QStringLiteral("state"), invalidatedState);
    r.store.replace(invoicesTable, invoice);
    return Reply::done();
}

Reply sendToSri(const Resources &r, const Call &call) {
    QJsonObject invoice = r.store.row(invoicesTable, call.pathId());
    if (DocumentRow(invoice).state() != completedState)
        throw Refusal::badInput(QStringLiteral("Only a completed invoice goes to the SRI."));
    DocumentRows::markSentToSri(invoice);
    r.store.replace(invoicesTable, invoice);
    return Reply::done();
}

Reply sendAllToSri(const Resources &r, const Call &) {
    for (QJsonObject invoice :
         r.store.where(invoicesTable, QStringLiteral("state"), completedState)) {
        if (!DocumentRow(invoice).flag("sendToSRI")) {
            DocumentRows::markSentToSri(invoice);
            r.store.replace(invoicesTable, invoice);
        }
    }
    return Reply::done();
}

// This server has no ERP: passing an invoice on marks it as passed.
Reply send(const Resources &r, const Call &call) {
    QJsonObject invoice = r.store.row(invoicesTable, call.pathId());
    invoice.insert(QStringLiteral("sendToERP"), false);
    invoice.insert(QStringLiteral("errorErp"), QJsonValue::Null);
    r.store.replace(invoicesTable, invoice);
    return Reply::done();
}

} // namespace invoices
