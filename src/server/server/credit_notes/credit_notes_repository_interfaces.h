#pragma once

#include "records/credit_notes/credit_note_kind.h"
#include "server/billing/billed_documents_repository.h"

// The credit notes on the server: the operations every billed document has,
// and the credit note's own. Every operation fails by throwing RepositoryError
// with one text.
class CreditNotesRepositoryInterfaces : public BilledDocumentsRepository<CreditNoteKind> {
public:
    // One page of the credit-note list.
    QCoro::Task<CreditNoteStateModel> creditNotes(const PaginationMetadataModel &metadata) {
        return list(metadata);
    }
    QCoro::Task<ViewCreditNoteStateModel> creditNote(const SearchCreditNoteRequest &request) {
        return document(request);
    }
    // A new credit note drawn up from an invoice.
    QCoro::Task<NewCreditNoteStateModel>
    generateFromInvoice(const GenerateFromInvoiceRequest &request) {
        return prepare(request.id);
    }
    virtual QCoro::Task<> sendAllToERP() = 0;
};
