/*
 * Builds view links such as "?creditNoteId=42" after the view route, and supplies the action key
 * for cancelling.
 */
#include "ui/credit_notes/credit_notes_table.h"

#include "records/credit_notes/credit_notes_permissions.h"

namespace credit_notes {

QString CreditNoteListKind::viewLink(qint64 creditNoteId) {
    return RoutePaths::viewCreditNote + QStringLiteral("?creditNoteId=") +
           QString::number(creditNoteId);
}

QString CreditNoteListKind::cancelKey() {
    return ActionKeys::CreditNotes::cancel;
}

} // namespace credit_notes
