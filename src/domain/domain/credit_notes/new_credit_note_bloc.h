#pragma once

#include "domain/billing/new_billed_document_bloc.h"
#include "domain/credit_notes/new_credit_note_events.h"
#include "domain/credit_notes/new_credit_note_states.h"
#include "server/credit_notes/credit_notes_repository_interfaces.h"
#include "server/invoices/invoices_repository_interfaces.h"

// The credit note a new-credit-note page puts together before it exists. It
// starts from a completed invoice, which the server prepares as a credit note
// (client, lines, sellers, the invoice's number and date); then the lines may
// only fall, within the quantities the invoice billed and at the prices it
// billed them, the client and the sellers may change, and products cannot be
// added. Then its refunds, the first of which creates it, and its printed
// document. Each page makes its own and closes it when it leaves.
class NewCreditNoteBloc : public PaidDocumentBloc<CreditNoteKind> {
public:
    // `invoices` finds the completed invoices, `creditNotes` prepares and
    // records the credit note.
    NewCreditNoteBloc(UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                      std::shared_ptr<CreditNotesRepositoryInterfaces> creditNotes,
                      std::shared_ptr<InvoicesRepositoryInterfaces> invoices,
                      OrderEditorRepositories repositories);

    // "Pay": with a client and lines, opens the refund dialog once; otherwise
    // the error bar says what is missing. True when the dialog was asked for.
    bool save() override;
    bool isCreatingCreditNote() const { return isCreating(); }
    const InvoiceStateModel &foundInvoices() const { return foundSources(); }
    // The invoice the credit note is made from.
    DraftSources draftSources() const override;

protected:
    // A local change keeps the links to the invoice the credit note is made
    // from: its identifier, number and date, state, comment and price ranges.
    NewCreditNoteStateModel sameOrder(const NewCreditNoteStateModel &current) const override;
    // Another client's credit note no longer shows the invoice's number and date.
    void clientChanged(NewCreditNoteStateModel &next) const override;
    void restoreSources(NewCreditNoteStateModel &creditNote,
                        const DraftSources &sources) const override;

    QCoro::Task<InvoiceStateModel> findSources(PaginationMetadataModel search) override;
    QCoro::Task<NewCreditNoteStateModel> prepare(qint64 invoiceId) override;
    std::shared_ptr<BilledDocumentsRepository<CreditNoteKind>> stored() const override {
        return _creditNotes;
    }
    // A credit note returns what the invoice billed: each line keeps its unit
    // price and discount, today's ranges do not price it again, and its total
    // and the discount it is sent with follow what is shown.
    void priceLines(NewCreditNoteStateModel &creditNote,
                    const QList<ProductModel> &copies) const override;

private:
    std::shared_ptr<CreditNotesRepositoryInterfaces> _creditNotes;
    std::shared_ptr<InvoicesRepositoryInterfaces> _invoices;
};
