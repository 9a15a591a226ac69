#pragma once

#include "server/billing/billed_documents_requests.h"
#include "server/invoices/invoices_repository_interfaces.h"

// The "/invoices" resource. An invoice that other documents depend on (406)
// fails to be invalidated with "Related Document".
class InvoicesRepository : public BilledDocumentsRequests<InvoicesRepositoryInterfaces> {
public:
    InvoicesRepository();

    QCoro::Task<InvoiceStateModel>
    completedInvoices(const PaginationMetadataModel &metadata) override;
    QCoro::Task<NewInvoiceStateModel>
    generateFromOrders(const GenerateFromOrdersRequest &request) override;
    QCoro::Task<> sendAllToSRI() override;
};
