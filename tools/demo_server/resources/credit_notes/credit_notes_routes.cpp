// Credit notes: the paged list, one credit note with its refunds, invalidation
// and the passing on to the tax authority (SRI) or to the ERP.
#include "resources/credit_notes/credit_notes_routes.h"
#include "http/refusal.h"
#include "resources/documents/document_rows.h"
#include "resources/shared/list_page.h"
#include "store/rows/document_row.h"
#include "store/store.h"

#include <algorithm>

namespace {
const QString creditNotesTable = QStringLiteral("creditNotes");
const QString refundsTable = QStringLiteral("refunds");
const QString completedState = QStringLiteral("Completed");
const QString invalidatedState = QStringLiteral("Invalidated");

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

// This server has no ERP: passing a credit note on marks it as passed.
void passToErp(QJsonObject &creditNote) {
    creditNote.insert(QStringLiteral("sendToERP"), false);
    creditNote.insert(QStringLiteral("errorErp"), QJsonValue::Null);
}
} // namespace

namespace credit_notes {

Reply list(const Resources &r, const Call &call) {
    return Reply::json(creditNoteRows.listPage(
        r.store, creditNotesTable, ListQuery::read(call.query()), QStringLiteral("creditNotes"),
        QStringLiteral("/api/v1/creditnotes")));
}

Reply one(const Resources &r, const Call &call) {
    return Reply::json(creditNoteRows.view(r.store, r.store.row(creditNotesTable, call.pathId()),
                                           refundsTable, call.origin()));
}

// Invalidating keeps the credit note, in the state "Invalidated". One the
// tax authority has taken has a document of its own there: 406.
Reply cancel(const Resources &r, const Call &call) {
    QJsonObject creditNote = r.store.row(creditNotesTable, call.fields().integer("id"));
    if (DocumentRow(creditNote).state() == invalidatedState)
        throw Refusal::badInput(QStringLiteral("The credit note is invalidated already."));
    if (DocumentRow(creditNote).flag("authorizedSRI"))
        throw Refusal(406, QStringLiteral("Related Document"));
    creditNote.insert(QStringLiteral("state"), invalidatedState);
    r.store.replace(creditNotesTable, creditNote);
    return Reply::done();
}

Reply sendToSri(const Resources &r, const Call &call) {
    QJsonObject creditNote = r.store.row(creditNotesTable, call.pathId());
    if (DocumentRow(creditNote).state() != completedState)
        throw Refusal::badInput(QStringLiteral("Only a completed credit note goes to the SRI."));
    DocumentRows::markSentToSri(creditNote);
    r.store.replace(creditNotesTable, creditNote);
    return Reply::done();
}

Reply send(const Resources &r, const Call &call) {
    QJsonObject creditNote = r.store.row(creditNotesTable, call.pathId());
    passToErp(creditNote);
    r.store.replace(creditNotesTable, creditNote);
    return Reply::done();
}

Reply sendAll(const Resources &r, const Call &) {
    for (QJsonObject creditNote : r.store.rows(creditNotesTable)) {
        passToErp(creditNote);
        r.store.replace(creditNotesTable, creditNote);
    }
    return Reply::done();
}

} // namespace credit_notes
