/*
 * Fills a shared confirmation widget with the texts for invalidating a credit note and shows it in
 * a centred dialog. The title line joins the number and the client's name with " - ". Confirming
 * adds a CancelCreditNoteEvent to the bloc; the view itself waits for no answer.
 */
#include "ui/views/credit_notes/delete_credit_note_view.h"

#include "domain/blocs/credit_notes/credit_notes_bloc.h"
#include "locators/locator.h"
#include "ui/widgets/misc/delete_confirmation.h"
#include "ui/widgets/misc/record_dialog.h"

#include <QVBoxLayout>

DeleteCreditNoteView::DeleteCreditNoteView(const CreditNoteModel &creditNote, QWidget *parent)
    : QWidget(parent)
    , _confirmation(new DeleteConfirmation(
          creditNote.creditNote.invoiceNumber + QStringLiteral(" - ") + creditNote.clientName,
          [id = creditNote.creditNote.id] {
              // Only the id is captured, so the callback does not depend on the model passed in.
              // The bloc is looked up when the user confirms, not when the view is built.
              locator.get<CreditNotesBloc>()->add(
                  CancelCreditNoteEvent(CancelCreditNoteRequest{id}));
          },
          {.messageKey = QStringLiteral("invalidate_message"),
           .actionKey = QStringLiteral("Invalidate"),
           .iconPath = QStringLiteral(":/assets/icons/block.svg")},
          this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_confirmation);
}

CustomDialogGeneral *DeleteCreditNoteView::open(QWidget *opener,
                                                const CreditNoteModel &creditNote) {
    return RecordDialog::openCentred(QStringLiteral("Invalidate Credit Note"),
                                     new DeleteCreditNoteView(creditNote), opener);
}
