#pragma once

#include "domain/credit_notes/new_credit_note_events.h"
#include "domain/credit_notes/new_credit_note_states.h"
#include "domain/billing/paid_document_bloc.h"
#include "server/credit_notes/credit_notes_repository.h"
#include "server/invoices/invoices_repository.h"

#include <functional>

// The credit note a new-credit-note page puts together before it exists. It
// starts from a completed invoice, which the server prepares as a credit note
// (client, lines, sellers, the invoice's number and date); then the lines may
// only fall, within the quantities the invoice billed and at the prices it
// billed them, the client and the sellers may change, and products cannot be
// added. Then its refunds, the first of which creates it, and its printed
// document. Each page makes its own and closes it when it leaves.
//
// The refund dialog follows its states: CreateCreditNoteEvent emits
// CheckingPayments, and after a recorded refund CheckPayments, Paid,
// DisableExit and the plain state, every one of them already carrying the
// created credit note's identifier (model().invoiceHeaderId).
class NewCreditNoteBloc
    : public PaidDocumentBloc<NewCreditNoteStates, new_credit_note::DocumentStates> {
public:
    // `invoices` finds the completed invoices, `creditNotes` prepares and
    // records the credit note.
    NewCreditNoteBloc(UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                      std::shared_ptr<CreditNotesRepositoryInterfaces> creditNotes =
                          std::make_shared<CreditNotesRepository>(),
                      std::shared_ptr<InvoicesRepositoryInterfaces> invoices =
                          std::make_shared<InvoicesRepository>(),
                      OrderEditorRepositories repositories = {});

    // "Pay": with a client and lines, opens the refund dialog once; otherwise
    // the error bar says what is missing. True when the dialog was asked for.
    bool save() override;
    // A refund is being recorded: the refund views send no other meanwhile.
    // (canSave(), markCheckingPayments() and markPaymentsChecked() are the
    // paid documents' own: "Pay" may be pressed; the refund views' own
    // reading of the refund state.)
    bool isCreatingCreditNote() const { return isCreating(); }

    // The answer of the last invoice search that opened or refreshed the
    // invoice dialog.
    const InvoiceStateModel &foundInvoices() const { return _foundInvoices; }

protected:
    NewCreditNoteStateModel emptyModel() const override { return {}; }
    SellerSlots slotsOf(const NewCreditNoteStateModel &model) const override;
    void setSlots(NewCreditNoteStateModel &model, const SellerSlots &sellers) const override;
    // A local change keeps the links to the invoice the credit note is made
    // from: its identifier, number and date, state, comment and price ranges.
    NewCreditNoteStateModel sameOrder(const NewCreditNoteStateModel &current) const override;
    // Another client's credit note no longer shows the invoice's number and date.
    void clientChanged(NewCreditNoteStateModel &next) const override;
    void postSave() override {}

private:
    QCoro::Task<>
    _searchCreditNoteInvoiceEvent(const new_credit_note::SearchCreditNoteInvoiceEvent &event);
    QCoro::Task<>
    _addCreditNoteInvoiceEvent(const new_credit_note::AddCreditNoteInvoiceEvent &event);
    QCoro::Task<> _createCreditNoteEvent(const new_credit_note::CreateCreditNoteEvent &event);
    QCoro::Task<> _showCreatePaymentEvent(const new_credit_note::ShowCreatePaymentEvent &event);
    QCoro::Task<> _creditNotesPayment(const new_credit_note::CreditNotePaymentsEvent &event);
    QCoro::Task<> _generateInvoiceEvent(const new_credit_note::GenerateCreditNoteEvent &event);
    QCoro::Task<> _searchCreditNoteInvoicePopupEvent(
        const new_credit_note::SearchCreditNoteInvoicePopupEvent &event);

    // A completed-invoice search: its answer, or nothing when it failed (the
    // plain state is shown) or a later search overtook it.
    QCoro::Task<std::optional<InvoiceStateModel>> searchInvoices(QString query);

    std::shared_ptr<CreditNotesRepositoryInterfaces> _creditNotes;
    std::shared_ptr<InvoicesRepositoryInterfaces> _invoices;
    InvoiceStateModel _foundInvoices = InvoiceStateModel::initial();
};
