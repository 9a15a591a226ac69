/*
 * Connects the credit-note list's events to repository calls, all in the constructor. Searches
 * fetch a page, two events open dialogs with the value they carry, and the remaining ones change
 * credit notes through the repository. Each handler holds its own copy of the shared pointer,
 * which keeps the repository alive after the constructor returns.
 */
#include "domain/credit_notes/credit_notes_bloc.h"

using namespace credit_notes;

CreditNotesBloc::CreditNotesBloc(UIBloc &ui,
                                 std::shared_ptr<CreditNotesRepositoryInterfaces> repository)
    : ListBloc(CreditNoteStateModel::initial(), ui) {
    const auto creditNotes = std::move(repository);
    searches<SearchCreditNoteEvent>([creditNotes](const PaginationMetadataModel &page) {
        return creditNotes->creditNotes(page);
    });
    opensDialog<ShowCancelCreditNote>(&ShowCancelCreditNoteEvent::creditNote);
    opensDialog<ShowErrorErpState>(&ShowErrorERPEvent::error);
    // One failure rule serves the three sends below, so a failed SRI, ERP or send-all request
    // shows the same text.
    const auto sendFailure = ListFailure::fixed(QStringLiteral("Error sending credit note"));
    writes<CancelCreditNoteEvent>(
        [creditNotes](const CancelCreditNoteEvent &event) {
            return creditNotes->cancel(event.request);
        },
        QStringLiteral("CreditNote canceled successfully"),
        ListFailure::fixed(QStringLiteral("Error canceling credit note")));
    writes<SendToSRIEvent>(
        [creditNotes](const SendToSRIEvent &event) { return creditNotes->sendToSRI(event.id); },
        QStringLiteral("Credit Note sent successfully"), sendFailure);
    writes<SendToERPEvent>(
        [creditNotes](const SendToERPEvent &event) { return creditNotes->sendToERP(event.id); },
        QStringLiteral("credit note sent successfully"), sendFailure);
    // The event carries no id, so the choice of credit notes is left to the repository.
    writes<SendAllToERPEvent>(
        [creditNotes](const SendAllToERPEvent &) { return creditNotes->sendAllToERP(); },
        QStringLiteral("credit note sent successfully"), sendFailure);
}
