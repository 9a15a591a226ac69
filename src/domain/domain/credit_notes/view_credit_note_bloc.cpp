/*
 * Binds the credit-note view's two events: a fetch asks the repository for the credit note, and a
 * print asks for its template, named by ownNumber.
 */
#include "domain/credit_notes/view_credit_note_bloc.h"

ViewCreditNoteBloc::ViewCreditNoteBloc(UIBloc &ui, CurrentUserData &user,
                                       std::shared_ptr<CreditNotesRepositoryInterfaces> creditNotes,
                                       DocumentRepositories documents)
    : DocumentViewBloc(ViewCreditNoteStateModel::empty(), printErrorText, ui, user,
                       std::move(documents)) {
    fetches<FetchCreditNote>(
        [creditNotes](FetchCreditNote event) -> QCoro::Task<ViewCreditNoteStateModel> {
            const ViewCreditNoteStateModel found = co_await creditNotes->creditNote(event.request);
            co_return found.withoutDocument();
        });
    prints<GenerateTemplateCreditNoteEvent>(
        [](qint64 id) { return GenerateTemplateRequest::forCreditNote(id); }, &ownNumber);
}

QString ViewCreditNoteBloc::ownNumber(const ViewCreditNoteStateModel &creditNote) {
    // A missing number and an empty one both fall back to the id, so credit note 57 without a
    // number is printed as 57.
    const QString number = creditNote.creditNoteNumber.value_or(QString());
    return number.isEmpty() ? QString::number(creditNote.id) : number;
}
