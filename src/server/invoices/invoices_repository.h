/*
 * Declares the concrete implementation of InvoicesRepositoryInterfaces, with no fields of its own.
 * Result types such as PaymentModel are only forward-declared by the interface header, so code
 * that awaits a result must include that record's header too.
 */
#pragma once

#include "server/invoices/invoices_repository_interfaces.h"

// The "/invoices" resource.
class InvoicesRepository : public InvoicesRepositoryInterfaces {
public:
    // Because of override, a signature that drifts from the interface fails to compile instead of
    // becoming a separate method.
    QCoro::Task<InvoiceStateModel> invoices(const PaginationMetadataModel &metadata) override;
    QCoro::Task<InvoiceStateModel>
    completedInvoices(const PaginationMetadataModel &metadata) override;
    QCoro::Task<ViewInvoiceStateModel> invoice(const SearchInvoiceRequest &request) override;
    QCoro::Task<PaymentModel> create(const CreateInvoiceRequest &request) override;
    QCoro::Task<NewInvoiceStateModel>
    generateFromOrders(const GenerateFromOrdersRequest &request) override;
    QCoro::Task<NewInvoiceStateModel>
    generateFromOrder(const GenerateFromOrderRequest &request) override;
    QCoro::Task<PaymentModel> checkPayment(qint64 invoiceId) override;
    QCoro::Task<QList<PaymentModel>> getPayments() override;
    QCoro::Task<> sendAllToSRI() override;
    QCoro::Task<> sendToSRI(qint64 invoiceId) override;
    QCoro::Task<> sendToERP(qint64 invoiceId) override;
    QCoro::Task<> cancel(const CancelInvoiceRequest &request) override;
};
