// Invoices: the paged list, one invoice with its payments, invalidation and the
// passing on to the tax authority (SRI) or to the ERP; and the printed invoice.
#include "resources/invoices/invoices_routes.h"
#include "resources/documents/billed_documents.h"
#include "resources/documents/document_rows.h"
#include "store/rows/document_row.h"
#include "store/store.h"

namespace {
const QString invoicesTable = QStringLiteral("invoices");
const QString paymentsTable = QStringLiteral("payments");
const QString completedState = QStringLiteral("Completed");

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

const BilledDocuments billed{
    .table = invoicesTable,
    .paymentsTable = paymentsTable,
    .listKey = QStringLiteral("invoices"),
    .listUrl = QStringLiteral("/api/v1/invoices"),
    .noun = QStringLiteral("invoice"),
    .rows = invoiceRowsOf,
};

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

} // namespace invoices

void addInvoicesRoutes(Routes &routes) {
    routes.add(api("GET /invoices"), of(invoices::billed, &BilledDocuments::list));
    routes.add(api("GET /invoices/invoice/{id}"), of(invoices::billed, &BilledDocuments::one));
    routes.add(api("POST /invoices/cancel"), of(invoices::billed, &BilledDocuments::cancel));
    routes.add(api("POST /invoices/SendSRI/{id}"),
               of(invoices::billed, &BilledDocuments::sendToSri));
    routes.add(api("POST /invoices/SendAllFacturacionSRI"), invoices::sendAllToSri);
    routes.add(api("POST /invoices/send/{id}"), of(invoices::billed, &BilledDocuments::send));
    routes.add(api("GET /invoices/generateFromOrder/{id}"), invoices::fromOrder);
    routes.add(api("POST /invoices/generateFromOrders"), invoices::fromOrders);
    routes.add(api("POST /invoices/create"), invoices::pay);
}
