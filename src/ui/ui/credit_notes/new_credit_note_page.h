#pragma once

#include "domain/credit_notes/new_credit_note_bloc.h"
#include "records/credit_notes/credit_notes_permissions.h"
#include "ui/order_editor/document_editor_page.h"
#include "ui/shared/navigation/holder_maker.h"

#include <QString>

class EditorDrafts;

namespace order_editor {
class OrderEditorMainView;
} // namespace order_editor

// The page of "/home/creditnotes/create", where a credit note is made from a
// completed invoice. Once the user may make one (the cash box and the
// credit-note number), it owns a fresh NewCreditNoteBloc for the visit, hands
// it to every view and dialog below it and turns the holder's one-shot states
// into dialogs. While an invoice is being imported it shows only a busy mark;
// each import starts the lines' maximum quantities afresh from the imported
// lines.
class NewCreditNotePage : public order_editor::DocumentEditorPage {
    Q_OBJECT
public:
    using Holder = NewCreditNoteBloc;
    static inline const QString route = RoutePaths::createCreditNote;
    static inline const QString creditNotesRoute = RoutePaths::creditNotes;

    // The seller picker offers the sellers of `sellers`; `make` makes the
    // holder once the user may make a credit note.
    NewCreditNotePage(const AppContext &context, SellersBloc &sellers, ClientsBloc &clients,
                      HolderMaker<NewCreditNoteBloc> make, QWidget *parent = nullptr);

    // Null until the user may make a credit note.
    NewCreditNoteBloc *bloc() const { return _bloc.get(); }
    order_editor::OrderEditorMainView *mainView() const { return _main; }

protected:
    void startEditor(QVBoxLayout *column) override;

private:
    void listen(const NewCreditNoteBloc::StatePtr &state);
    // The refund dialog, on the holder's state and this page's holder.
    void openRefundDialog(const new_credit_note::ShowCreatePayment &state);

    HolderMaker<NewCreditNoteBloc> _make;
    BlocOwner<NewCreditNoteBloc> _bloc;
    order_editor::OrderEditorMainView *_main = nullptr;
    EditorDrafts *_drafts = nullptr;
};
