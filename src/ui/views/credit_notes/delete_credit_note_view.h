#pragma once

#include "domain/models/credit_notes/credit_note_model.h"

#include <QWidget>

class CustomDialogGeneral;
class DeleteConfirmation;

// The confirmation before a credit note is invalidated, naming it by its
// number and client; "Invalidate" closes it and asks CreditNotesBloc to
// invalidate the credit note.
class DeleteCreditNoteView : public QWidget {
    Q_OBJECT
public:
    explicit DeleteCreditNoteView(const CreditNoteModel &creditNote, QWidget *parent = nullptr);

    static CustomDialogGeneral *open(QWidget *opener, const CreditNoteModel &creditNote);

    DeleteConfirmation *confirmation() const { return _confirmation; }

private:
    DeleteConfirmation *_confirmation;
};
