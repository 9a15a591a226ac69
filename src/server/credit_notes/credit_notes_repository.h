/*
 * Declares the server-backed form of the credit-note operations. It keeps no state of its own, so
 * calls share nothing through the object, and callers can hold it through the interface.
 */
#pragma once

#include "server/credit_notes/credit_notes_repository_interfaces.h"

// The "/creditnotes" resource.
class CreditNotesRepository : public CreditNotesRepositoryInterfaces {
public:
    QCoro::Task<CreditNoteStateModel> creditNotes(const PaginationMetadataModel &metadata) override;
    QCoro::Task<ViewCreditNoteStateModel>
    creditNote(const SearchCreditNoteRequest &request) override;
    QCoro::Task<NewCreditNoteStateModel>
    generateFromInvoice(const GenerateFromInvoiceRequest &request) override;
    QCoro::Task<PaymentModel> create(const CreateCreditNoteRequest &request) override;
    QCoro::Task<PaymentModel> checkPayment(qint64 creditNoteId) override;
    QCoro::Task<QList<PaymentModel>> getPayments() override;
    // The four operations from here on return no value, so a caller learns of a failure only
    // through the exception when it awaits the task.
    QCoro::Task<> sendToSRI(qint64 creditNoteId) override;
    QCoro::Task<> sendAllToERP() override;
    QCoro::Task<> sendToERP(qint64 creditNoteId) override;
    QCoro::Task<> cancel(const CancelCreditNoteRequest &request) override;
};
