/*
 * Adds the credit note's own two writes, cancelling one and sending all to the ERP, to what the
 * shared billed-documents base sets up.
 */
#include "domain/credit_notes/credit_notes_bloc.h"

CreditNotesBloc::CreditNotesBloc(UIBloc &ui,
                                 std::shared_ptr<CreditNotesRepositoryInterfaces> repository)
    : BilledDocumentsBloc(ui, repository) {
    // The base was handed the pointer before this body runs, so moving from it is left until here.
    const auto creditNotes = std::move(repository);
    writes<CancelCreditNoteEvent>(
        [creditNotes](const CancelCreditNoteEvent &event) {
            return creditNotes->cancel(event.request);
        },
        QStringLiteral("CreditNote canceled successfully"),
        ListFailure::fixed(QStringLiteral("Error canceling credit note")));
    writes<credit_notes::SendAllToERPEvent>(
        [creditNotes](const credit_notes::SendAllToERPEvent &) {
            return creditNotes->sendAllToERP();
        },
        CreditNoteKind::erpSentKey, ListFailure::fixed(CreditNoteKind::sendErrorKey));
}
