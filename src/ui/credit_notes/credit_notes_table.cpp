/*
 * Supplies the credit-note side of the list: the link to a note, the cancel permission key, and
 * the events its row actions post to the bloc.
 */
#include "ui/credit_notes/credit_notes_table.h"

#include "domain/credit_notes/credit_notes_bloc.h"
#include "records/credit_notes/credit_notes_permissions.h"

namespace credit_notes {

// Id 42 gives the view route followed by "?creditNoteId=42".
QString CreditNoteListKind::viewLink(qint64 creditNoteId) {
    return RoutePaths::viewCreditNote + QStringLiteral("?creditNoteId=") +
           QString::number(creditNoteId);
}

QString CreditNoteListKind::cancelKey() {
    return ActionKeys::CreditNotes::cancel;
}

// Posts the request to show the cancel dialog, with the whole row; the cancellation itself is a
// separate event.
void CreditNoteListKind::invalidate(Bloc *bloc, const Row &row) {
    bloc->add(ShowCancelCreditNoteEvent(row));
}

void CreditNoteListKind::sendToErp(Bloc *bloc, qint64 id) {
    bloc->add(SendToERPEvent(id));
}

void CreditNoteListKind::sendToSri(Bloc *bloc, qint64 id) {
    bloc->add(SendToSRIEvent(id));
}

void CreditNoteListKind::showError(Bloc *bloc, const QString &error) {
    bloc->add(ShowErrorERPEvent(error));
}

} // namespace credit_notes
