#pragma once

#include "domain/credit_notes/view_credit_note_events.h"
#include "domain/credit_notes/view_credit_note_states.h"
#include "domain/documents/document_view_bloc.h"
#include "server/credit_notes/credit_notes_repository_interfaces.h"

// One stored credit note, read-only, with its refunds and its printed
// document, which is named after the credit note's own number. Each visit to
// the credit-note view makes its own and closes it when the page leaves.
class ViewCreditNoteBloc : public DocumentViewBloc<ViewCreditNoteStateModel> {
public:
    // What "Print" shows when the document cannot be had (not translated).
    static inline const QString printErrorText =
        QStringLiteral("Error Generating Credit Note Template");

    ViewCreditNoteBloc(UIBloc &ui, CurrentUserData &user,
                       std::shared_ptr<CreditNotesRepositoryInterfaces> creditNotes,
                       DocumentRepositories documents);

    // The number a reprint is named after: the credit note's own, or its
    // identifier when the server gave none (never the user's next number,
    // which names another credit note).
    static QString ownNumber(const ViewCreditNoteStateModel &creditNote);
};
