#pragma once

#include "records/shared/identifier_requests.h"
#include "records/shared/search_requests.h"

#include <QList>

#include <QCoroTask>

struct CreateInvoiceRequest;
struct GenerateFromOrdersRequest;
class InvoiceStateModel;
class NewInvoiceStateModel;
class PaginationMetadataModel;
struct PaymentModel;
class ViewInvoiceStateModel;

// The invoices on the server. Every operation fails by throwing RepositoryError
// with one text.
class InvoicesRepositoryInterfaces {
public:
    virtual ~InvoicesRepositoryInterfaces() = default;

    // One page of the invoice list.
    virtual QCoro::Task<InvoiceStateModel> invoices(const PaginationMetadataModel &metadata) = 0;
    // One page of the completed invoices, from which credit notes are made.
    virtual QCoro::Task<InvoiceStateModel>
    completedInvoices(const PaginationMetadataModel &metadata) = 0;
    virtual QCoro::Task<ViewInvoiceStateModel> invoice(const SearchInvoiceRequest &request) = 0;
    // The payment state; its invoiceHeaderId names the new invoice.
    virtual QCoro::Task<PaymentModel> create(const CreateInvoiceRequest &request) = 0;
    // A new invoice drawn up from orders.
    virtual QCoro::Task<NewInvoiceStateModel>
    generateFromOrders(const GenerateFromOrdersRequest &request) = 0;
    virtual QCoro::Task<NewInvoiceStateModel>
    generateFromOrder(const GenerateFromOrderRequest &request) = 0;
    virtual QCoro::Task<PaymentModel> checkPayment(qint64 invoiceId) = 0;
    virtual QCoro::Task<QList<PaymentModel>> getPayments() = 0;
    virtual QCoro::Task<> sendAllToSRI() = 0;
    virtual QCoro::Task<> sendToSRI(qint64 invoiceId) = 0;
    virtual QCoro::Task<> sendToERP(qint64 invoiceId) = 0;
    // An invoice that other documents depend on (406) fails with "Related Document".
    virtual QCoro::Task<> cancel(const CancelInvoiceRequest &request) = 0;
};
