#pragma once

#include "records/shared/identifier_requests.h"
#include "records/shared/search_requests.h"

#include <QList>

#include <QCoroTask>

struct CreateCreditNoteRequest;
class CreditNoteStateModel;
class NewCreditNoteStateModel;
class PaginationMetadataModel;
struct PaymentModel;
class ViewCreditNoteStateModel;

// The credit notes on the server. Every operation fails by throwing
// RepositoryError with one text.
class CreditNotesRepositoryInterfaces {
public:
    virtual ~CreditNotesRepositoryInterfaces() = default;

    // One page of the credit-note list.
    virtual QCoro::Task<CreditNoteStateModel>
    creditNotes(const PaginationMetadataModel &metadata) = 0;
    virtual QCoro::Task<ViewCreditNoteStateModel>
    creditNote(const SearchCreditNoteRequest &request) = 0;
    // A new credit note drawn up from an invoice.
    virtual QCoro::Task<NewCreditNoteStateModel>
    generateFromInvoice(const GenerateFromInvoiceRequest &request) = 0;
    // The refund state; its invoiceHeaderId names the new credit note.
    virtual QCoro::Task<PaymentModel> create(const CreateCreditNoteRequest &request) = 0;
    virtual QCoro::Task<PaymentModel> checkPayment(qint64 creditNoteId) = 0;
    virtual QCoro::Task<QList<PaymentModel>> getPayments() = 0;
    virtual QCoro::Task<> sendToSRI(qint64 creditNoteId) = 0;
    virtual QCoro::Task<> sendAllToERP() = 0;
    virtual QCoro::Task<> sendToERP(qint64 creditNoteId) = 0;
    virtual QCoro::Task<> cancel(const CancelCreditNoteRequest &request) = 0;
};
