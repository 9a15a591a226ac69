// Credit notes: the paged list, one credit note with its refunds, invalidation
// and the passing on to the tax authority (SRI) or to the ERP.
#include "resources/credit_notes/credit_notes_routes.h"

#include "contract/api_operations.h"
#include "contract/credit_notes/credit_notes_api.h"
#include "resources/documents/billed_documents.h"
#include "resources/documents/document_rows.h"

namespace {
// Declared ahead of the two objects below because `billed` copies both names during static
// initialisation, which runs from top to bottom within a file.
const QString creditNotesTable = QStringLiteral("creditNotes");
const QString refundsTable = QStringLiteral("refunds");

const DocumentRows creditNoteRows{
    .headerKey = QStringLiteral("creditNote"),
    .numberKey = QStringLiteral("creditNoteNumber"),
    .type = QStringLiteral("NC"),
    .linkKey = QStringLiteral("creditNoteHeaderId"),
    .viewKeys = {QStringLiteral("id"), QStringLiteral("client"), QStringLiteral("products"),
                 QStringLiteral("state"), QStringLiteral("comment"), QStringLiteral("seller"),
                 QStringLiteral("secondSeller"), QStringLiteral("invoiceNumber"),
                 QStringLiteral("invoiceDate"), QStringLiteral("creditNoteNumber"),
                 QStringLiteral("creditNoteDate"), QStringLiteral("pdfFile"),
                 QStringLiteral("fileName")},
};

} // namespace

namespace credit_notes {

// `rows` is a reference, so creditNoteRows has to outlive this object and be initialised before
// it, which its place above ensures. sendsAllToSri keeps its default of false, so sending all
// passes every credit note to the ERP whatever its state.
const BilledDocuments billed{
    .table = creditNotesTable,
    .paymentsTable = refundsTable,
    .listKey = QStringLiteral("creditNotes"),
    .listUrl = QStringLiteral("/api/v1/creditnotes"),
    .noun = QStringLiteral("credit note"),
    .rows = creditNoteRows,
};

} // namespace credit_notes

void addCreditNotesRoutes(Routes &routes) {
    routes.add(api("GET /creditnotes"), of(credit_notes::billed, &BilledDocuments::list));
    routes.add(api("GET /creditnotes/creditnote/{id}"),
               of(credit_notes::billed, &BilledDocuments::one));
    // The handlers bound here capture a pointer to `billed`. It lives at namespace scope, so it is
    // still there when a request arrives; a BilledDocuments local to this function would leave
    // them dangling.
    credit_notes::billed.addTo(routes, CreditNotesApi::billed);
    routes.add(api("GET /invoices/completed"), credit_notes::completedInvoices);
    routes.add(api("GET /creditnotes/generateFromInvoice/{id}"), credit_notes::fromInvoice);
}
