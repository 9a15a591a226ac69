#pragma once

#include "records/invoices/invoice_kind.h"
#include "server/billing/billed_documents_repository.h"

struct GenerateFromOrdersRequest;

// The invoices on the server: the operations every billed document has, and
// the invoice's own. Every operation fails by throwing RepositoryError with
// one text.
class InvoicesRepositoryInterfaces : public BilledDocumentsRepository<InvoiceKind> {
public:
    // One page of the invoice list.
    QCoro::Task<InvoiceStateModel> invoices(const PaginationMetadataModel &metadata) {
        return list(metadata);
    }
    QCoro::Task<ViewInvoiceStateModel> invoice(const SearchInvoiceRequest &request) {
        return document(request);
    }
    // One page of the completed invoices, from which credit notes are made.
    virtual QCoro::Task<InvoiceStateModel>
    completedInvoices(const PaginationMetadataModel &metadata) = 0;
    // A new invoice drawn up from orders.
    virtual QCoro::Task<NewInvoiceStateModel>
    generateFromOrders(const GenerateFromOrdersRequest &request) = 0;
    QCoro::Task<NewInvoiceStateModel> generateFromOrder(const GenerateFromOrderRequest &request) {
        return prepare(request.id);
    }
    virtual QCoro::Task<> sendAllToSRI() = 0;
};
