// Invoices: the paged list, one invoice with its payments, invalidation and the
// passing on to the tax authority (SRI) or to the ERP; and the printed invoice.
#include "document_pdf.h"
#include "document_rows.h"
#include "list_page.h"
#include "order_pricing.h"
#include "refusal.h"
#include "routes.h"
#include "store.h"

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

// The stored invoice in the shape of an order, for the printed document: its
// priced lines with their taxes, and its amounts. An invoice kept without
// them (the sample's, one made before they were kept) has its lines priced
// by today's taxes and its missing amounts summed from those.
QJsonObject invoiceAsOrder(const Store &store, const QJsonObject &invoice) {
    const OrderPricing pricing(store);
    QJsonArray lines = field(invoice, "lines").toArray();
    if (!field(invoice, "lines").isArray()) {
        qint64 lineId = 1;
        for (const QJsonValue &value : field(invoice, "products").toArray()) {
            const QJsonObject line = value.toObject();
            const qint64 productId = field(field(line, "product").toObject(), "id").toInteger();
            // A product no longer there prints without its taxes.
            if (!store.find(QStringLiteral("products"), productId)) {
                const double quantity = field(line, "quantity").toDouble();
                const double price = field(line, "price").toDouble();
                const double percent = field(line, "discountPercent").toDouble();
                lines.append(QJsonObject{
                    {QStringLiteral("productId"), productId},
                    {QStringLiteral("quantity"), quantity},
                    {QStringLiteral("price"), price},
                    {QStringLiteral("discountPercent"), percent},
                    {QStringLiteral("subtotal"), quantity * (price - percent / 100 * price)},
                });
                continue;
            }
            lines.append(pricing.line(lineId++, productId, field(line, "quantity").toDouble(),
                                      field(line, "price").toDouble(),
                                      field(line, "discountPercent").toDouble(), 0));
        }
    }
    QJsonObject order{
        {QStringLiteral("orderNumber"), field(invoice, "invoiceNumber")},
        {QStringLiteral("createdAt"), field(invoice, "invoiceDate")},
        {QStringLiteral("clientId"), field(invoice, "clientId")},
        {QStringLiteral("userId"), field(invoice, "userId")},
        {QStringLiteral("comment"), field(invoice, "comment")},
        {QStringLiteral("lines"), lines},
    };
    QJsonObject summed = order;
    pricing.total(summed);
    for (const char *key : {"subtotal", "discountTotal", "taxTotal", "total"}) {
        const QJsonValue kept = field(invoice, key);
        order.insert(QLatin1String(key), kept.isDouble() ? kept : summed.value(QLatin1String(key)));
    }
    return order;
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
