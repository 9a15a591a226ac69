// Invoices: the paged list, one invoice with its payments, invalidation and the
// passing on to the tax authority (SRI) or to the ERP; and the printed invoice.
#include "http/refusal.h"
#include "resources/documents/document_rows.h"
#include "resources/routes.h"
#include "resources/shared/list_page.h"
#include "store/store.h"

#include <QJsonArray>

#include <algorithm>

namespace {
using Access = ApiServer::Access;
const QString invoicesTable = QStringLiteral("invoices");
const QString paymentsTable = QStringLiteral("payments");
const QString completedState = QStringLiteral("Completed");
const QString invalidatedState = QStringLiteral("Invalidated");

QJsonValue field(const QJsonObject &row, const char *key) {
    return row.value(QLatin1String(key));
}

bool flag(const QJsonObject &row, const char *key) {
    return field(row, key).toBool();
}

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

const DocumentRows &invoiceRows() {
    return invoiceRowsOf;
}

void addInvoicesRoutes(Resources r) {
    r.api.get("/invoices", Access::SignedIn, [r](const Call &call) {
        return Reply::json(
            invoiceRowsOf.listPage(r.store, invoicesTable, ListQuery::read(call.query()),
                                   QStringLiteral("invoices"), QStringLiteral("/api/v1/invoices")));
    });

    r.api.get("/invoices/invoice/{id}", Access::SignedIn, [r](const Call &call) {
        return Reply::json(invoiceRowsOf.view(r.store, r.store.row(invoicesTable, call.pathId()),
                                              paymentsTable, call.origin()));
    });

    // Invalidating keeps the invoice, in the state "Invalidated". One the tax
    // authority has taken has a document of its own there: 406.
    r.api.post("/invoices/cancel", Access::SignedIn, [r](const Call &call) {
        QJsonObject invoice = r.store.row(invoicesTable, call.fields().integer("id"));
        if (field(invoice, "state").toString() == invalidatedState)
            throw Refusal::badInput(QStringLiteral("The invoice is invalidated already."));
        if (flag(invoice, "authorizedSRI"))
            throw Refusal(406, QStringLiteral("Related Document"));
        invoice.insert(QStringLiteral("state"), invalidatedState);
        r.store.replace(invoicesTable, invoice);
        return Reply::done();
    });

    r.api.post("/invoices/SendSRI/{id}", Access::SignedIn, [r](const Call &call) {
        QJsonObject invoice = r.store.row(invoicesTable, call.pathId());
        if (field(invoice, "state").toString() != completedState)
            throw Refusal::badInput(QStringLiteral("Only a completed invoice goes to the SRI."));
        DocumentRows::markSentToSri(invoice);
        r.store.replace(invoicesTable, invoice);
        return Reply::done();
    });

    r.api.post("/invoices/SendAllFacturacionSRI", Access::SignedIn, [r](const Call &) {
        for (QJsonObject invoice :
             r.store.where(invoicesTable, QStringLiteral("state"), completedState)) {
            if (!flag(invoice, "sendToSRI")) {
                DocumentRows::markSentToSri(invoice);
                r.store.replace(invoicesTable, invoice);
            }
        }
        return Reply::done();
    });

    // This server has no ERP: passing an invoice on marks it as passed.
    r.api.post("/invoices/send/{id}", Access::SignedIn, [r](const Call &call) {
        QJsonObject invoice = r.store.row(invoicesTable, call.pathId());
        invoice.insert(QStringLiteral("sendToERP"), false);
        invoice.insert(QStringLiteral("errorErp"), QJsonValue::Null);
        r.store.replace(invoicesTable, invoice);
        return Reply::done();
    });
}
