/*
 * Answers the reads and carries out the state changes that invoices and credit notes share, with
 * the table, keys and wording taken from the object's fields. Each write fetches a row as a JSON
 * copy, checks it where a rule applies, edits the copy and puts it back with replace, so a refusal
 * thrown on the way leaves the store as it was.
 */
#include "resources/documents/billed_documents.h"

#include "http/refusal.h"
#include "resources/documents/document_rows.h"
#include "resources/shared/list_page.h"
#include "store/rows/document_row.h"
#include "store/store.h"

namespace {
const QString completedState = QStringLiteral("Completed");
const QString invalidatedState = QStringLiteral("Invalidated");
} // namespace

Reply BilledDocuments::list(const Resources &r, const Call &call) const {
    return Reply::json(
        rows.listPage(r.store, table, PageQuery::read(call.query()), listKey, listUrl));
}

Reply BilledDocuments::one(const Resources &r, const Call &call) const {
    return Reply::json(
        rows.view(r.store, r.store.row(table, call.pathId()), paymentsTable, call.origin()));
}

// The order of the checks decides the answer: a document that is both invalidated and authorised
// gets the bad-input refusal, not the 406.
void BilledDocuments::cancel(const Resources &r, qint64 id) const {
    QJsonObject document = r.store.row(table, id);
    if (DocumentRow(document).state() == invalidatedState)
        throw Refusal::badInput(QStringLiteral("The %1 is invalidated already.").arg(noun));
    if (DocumentRow(document).flag("authorizedSRI"))
        throw Refusal(406, QStringLiteral("Related Document"));
    document.insert(QStringLiteral("state"), invalidatedState);
    r.store.replace(table, document);
}

void BilledDocuments::sendToSri(const Resources &r, qint64 id) const {
    QJsonObject document = r.store.row(table, id);
    if (DocumentRow(document).state() != completedState)
        throw Refusal::badInput(QStringLiteral("Only a completed %1 goes to the SRI.").arg(noun));
    DocumentRows::markSentToSri(document);
    r.store.replace(table, document);
}

// Unlike sendToSri, this has no condition on the state, so an invalidated document can be passed
// on too.
void BilledDocuments::sendToErp(const Resources &r, qint64 id) const {
    QJsonObject document = r.store.row(table, id);
    passToErp(document);
    r.store.replace(table, document);
}

void BilledDocuments::sendAll(const Resources &r) const {
    if (!sendsAllToSri) {
        // The loop variable is a copy, so the change reaches the store only through replace.
        for (QJsonObject document : r.store.rows(table)) {
            passToErp(document);
            r.store.replace(table, document);
        }
        return;
    }
    for (QJsonObject document : r.store.where(table, QStringLiteral("state"), completedState)) {
        // Documents already flagged are skipped, so repeating the call does not mark them again.
        if (!DocumentRow(document).flag("sendToSRI")) {
            DocumentRows::markSentToSri(document);
            r.store.replace(table, document);
        }
    }
}

// Changes only the object it is given; the caller has to write it back. Clearing errorErp drops
// the error of an earlier attempt.
void BilledDocuments::passToErp(QJsonObject &document) {
    document.insert(QStringLiteral("sendToERP"), false);
    document.insert(QStringLiteral("errorErp"), QJsonValue::Null);
}
