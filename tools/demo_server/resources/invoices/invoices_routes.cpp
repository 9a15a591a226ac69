// Invoices: the paged list, one invoice with its payments, invalidation and the
// passing on to the tax authority (SRI) or to the ERP; and the printed invoice.
#include "resources/invoices/invoices_routes.h"

#include "contract/api_operations.h"
#include "contract/invoices/invoices_api.h"
#include "resources/documents/billed_documents.h"
#include "resources/documents/document_rows.h"

namespace {
// The table names are constants of this file because the document kind below is set up from them;
// the HTTP paths and JSON keys are separate strings, even where the text is the same.
const QString invoicesTable = QStringLiteral("invoices");
const QString paymentsTable = QStringLiteral("payments");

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

// Gives other files the rows while the object itself stays private to this one. The reference
// holds for the life of the program, but another file's static initialiser could run before the
// object is built.
const DocumentRows &documentRows() {
    return invoiceRowsOf;
}

// Must stay below invoiceRowsOf: objects in one file are initialised from top to bottom, and this
// one reads the rows as it is built.
const BilledDocuments billed{
    .table = invoicesTable,
    .paymentsTable = paymentsTable,
    .listKey = QStringLiteral("invoices"),
    .listUrl = QStringLiteral("/api/v1/invoices"),
    .noun = QStringLiteral("invoice"),
    .rows = invoiceRowsOf,
    .sendsAllToSri = true,
};

} // namespace invoices

// The list and the single view are member functions, so of() pairs them with the billed object;
// the handlers after addTo() are free functions and go in as they are.
void addInvoicesRoutes(Routes &routes) {
    routes.add(api("GET /invoices"), of(invoices::billed, &BilledDocuments::list));
    routes.add(api("GET /invoices/invoice/{id}"), of(invoices::billed, &BilledDocuments::one));
    invoices::billed.addTo(routes, InvoicesApi::billed);
    routes.add(api("GET /invoices/generateFromOrder/{id}"), invoices::fromOrder);
    routes.add(api("POST /invoices/generateFromOrders"), invoices::fromOrders);
    routes.add(api("POST /invoices/create"), invoices::pay);
}
