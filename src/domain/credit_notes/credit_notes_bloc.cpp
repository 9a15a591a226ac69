#include "domain/credit_notes/credit_notes_bloc.h"

#include "server/credit_notes/credit_notes_repository.h"

using namespace credit_notes;

CreditNotesBloc::CreditNotesBloc()
    : ListBloc(CreditNoteStateModel::initial()) {
    searches<SearchCreditNoteEvent>([](const PaginationMetadataModel &page) {
        return CreditNotesRepository().creditNotes(page);
    });
    opensDialog<ShowCancelCreditNote>(&ShowCancelCreditNoteEvent::creditNote);
    opensDialog<ShowErrorErpState>(&ShowErrorERPEvent::error);
    const auto sendFailure = ListFailure::fixed(QStringLiteral("Error sending credit note"));
    writes<CancelCreditNoteEvent>(
        [](const CancelCreditNoteEvent &event) {
            return CreditNotesRepository().cancel(event.request);
        },
        QStringLiteral("CreditNote canceled successfully"),
        ListFailure::fixed(QStringLiteral("Error canceling credit note")));
    writes<SendToSRIEvent>(
        [](const SendToSRIEvent &event) { return CreditNotesRepository().sendToSRI(event.id); },
        QStringLiteral("Credit Note sent successfully"), sendFailure);
    writes<SendToERPEvent>(
        [](const SendToERPEvent &event) { return CreditNotesRepository().sendToERP(event.id); },
        QStringLiteral("credit note sent successfully"), sendFailure);
    writes<SendAllToERPEvent>(
        [](const SendAllToERPEvent &) { return CreditNotesRepository().sendAllToERP(); },
        QStringLiteral("credit note sent successfully"), sendFailure);
}
