#pragma once

#include "domain/credit_notes/new_credit_note_bloc.h"
#include "records/credit_notes/credit_notes_permissions.h"
#include "ui/documents/paid_document_page.h"

#include <QString>

// The page of "/home/creditnotes/create", where a credit note is made from a
// completed invoice (PaidDocumentPage over a NewCreditNoteBloc). Its lines may
// only fall: each import of an invoice starts the lines' maximum quantities
// afresh from the imported lines. Its payments are refunds.
class NewCreditNotePage : public PaidDocumentPage<NewCreditNoteBloc> {
    Q_OBJECT
public:
    using Holder = NewCreditNoteBloc;
    static inline const QString route = RoutePaths::createCreditNote;

    // The seller picker offers the sellers of `sellers`; `make` makes the
    // holder once the user may make a credit note.
    NewCreditNotePage(const AppContext &context, SellersBloc &sellers, ClientsBloc &clients,
                      HolderMaker<NewCreditNoteBloc> make, QWidget *parent = nullptr);

protected:
    order_editor::OrderEditorMainView::Options
    editorOptions(NewCreditNoteBloc *bloc) const override;
    // The refund dialog.
    CustomDialogDesktop *openPaymentDialog() override;
    // The invoice dialog.
    void openSources(const SourcesFound &state) override;
    void converting() override;
};
