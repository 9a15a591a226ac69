/*
 * Loads one credit note for viewing and prints its document, naming it by its own number.
 */
#include "domain/credit_notes/view_credit_note_bloc.h"

#include "server/credit_notes/credit_notes_repository.h"

ViewCreditNoteBloc::ViewCreditNoteBloc()
    : DocumentViewBloc(ViewCreditNoteStateModel::empty(), printErrorText) {
    // The event is taken by value so that it lives in the coroutine across the await.
    fetches<FetchCreditNote>([](FetchCreditNote event) -> QCoro::Task<ViewCreditNoteStateModel> {
        const ViewCreditNoteStateModel found =
            co_await CreditNotesRepository().creditNote(event.request);
        co_return found.withoutDocument();
    });
    prints<GenerateTemplateCreditNoteEvent>(
        [](qint64 id) { return GenerateTemplateRequest::forCreditNote(id); }, &ownNumber);
}

QString ViewCreditNoteBloc::ownNumber(const ViewCreditNoteStateModel &creditNote) {
    // A missing and an empty number are treated alike: id 42 without a number gives "42".
    const QString number = creditNote.creditNoteNumber.value_or(QString());
    return number.isEmpty() ? QString::number(creditNote.id) : number;
}
