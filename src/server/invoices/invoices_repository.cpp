/*
 * Turns each invoice operation into one request description and passes it to RequestPipeline::run,
 * whose template argument names the result the caller awaits. None of these methods is itself a
 * coroutine: the URL and any encoded body are put together during the call, and the task from run
 * is returned as it is. Operations that set no verb take the pipeline's default. The fields are
 * designated initialisers, which C++20 requires in the order the target type declares them.
 */
#include "server/invoices/invoices_repository.h"

#include "records/invoices/create_invoice_request.h"
#include "records/invoices/generate_from_orders_request.h"
#include "records/invoices/invoice_state_model.h"
#include "records/invoices/new_invoice_state_model.h"
#include "records/invoices/payment_model.h"
#include "records/invoices/view_invoice_state_model.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

QCoro::Task<InvoiceStateModel>
InvoicesRepository::invoices(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<InvoiceStateModel>({
        .url = RequestPipeline::withQuery(Endpoints::invoices(), metadata),
        .errorKey = "get_invoices_error",
    });
}

// Differs from invoices() only in its address, which ends in "/invoices/completed". Both report
// failures under the same key, so the key does not tell which list failed.
QCoro::Task<InvoiceStateModel>
InvoicesRepository::completedInvoices(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<InvoiceStateModel>({
        .url = RequestPipeline::withQuery(Endpoints::getCompletedInvoices(), metadata),
        .errorKey = "get_invoices_error",
    });
}

// Only the id of the request reaches the URL; nothing is sent as a body.
QCoro::Task<ViewInvoiceStateModel>
InvoicesRepository::invoice(const SearchInvoiceRequest &request) {
    return RequestPipeline::run<ViewInvoiceStateModel>({
        .url = RequestPipeline::withId(Endpoints::getInvoice(), request.id),
        .errorKey = "get_invoice_error",
    });
}

QCoro::Task<PaymentModel> InvoicesRepository::create(const CreateInvoiceRequest &request) {
    return RequestPipeline::run<PaymentModel>({
        .verb = HttpVerb::Post,
        .url = Endpoints::createInvoice(),
        .body = Json::encode(request),
        .errorKey = "create_invoice_error",
    });
}

QCoro::Task<NewInvoiceStateModel>
InvoicesRepository::generateFromOrders(const GenerateFromOrdersRequest &request) {
    return RequestPipeline::run<NewInvoiceStateModel>({
        .verb = HttpVerb::Post,
        .url = Endpoints::generateFromOrders(),
        .body = Json::encode(request),
        .errorKey = "create_invoice_from_order_error",
    });
}

// Unlike generateFromOrders(), which posts the encoded request, this one puts the request's id in
// the URL and sets neither verb nor body. The two share one error key.
QCoro::Task<NewInvoiceStateModel>
InvoicesRepository::generateFromOrder(const GenerateFromOrderRequest &request) {
    return RequestPipeline::run<NewInvoiceStateModel>({
        .url = RequestPipeline::withId(Endpoints::generateFromOrder(), request.id),
        .errorKey = "create_invoice_from_order_error",
    });
}

// Shares "get_invoice_error" with invoice() and getPayments(), so a new text for that key changes
// all three.
QCoro::Task<PaymentModel> InvoicesRepository::checkPayment(qint64 invoiceId) {
    return RequestPipeline::run<PaymentModel>({
        .url = RequestPipeline::withId(Endpoints::checkPayment(), invoiceId),
        .errorKey = "get_invoice_error",
    });
}

QCoro::Task<QList<PaymentModel>> InvoicesRepository::getPayments() {
    return RequestPipeline::run<QList<PaymentModel>>({
        .url = Endpoints::getPayments(),
        .errorKey = "get_invoice_error",
    });
}

// Carries neither id nor body: the address alone says what to send.
QCoro::Task<> InvoicesRepository::sendAllToSRI() {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::sendAllToSRIInvoice(),
        .errorKey = "send_all_invoice_sri_error",
    });
}

QCoro::Task<> InvoicesRepository::sendToSRI(qint64 invoiceId) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = RequestPipeline::withId(Endpoints::sendToSRIInvoice(), invoiceId),
        .errorKey = "send_invoice_sri_error",
    });
}

QCoro::Task<> InvoicesRepository::sendToERP(qint64 invoiceId) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = RequestPipeline::withId(Endpoints::sendToERPInvoice(), invoiceId),
        .errorKey = "send_invoice_error",
    });
}

// The statuses entry gives 406 a text of its own, "Related Document"; the error key stands for the
// other failures.
QCoro::Task<> InvoicesRepository::cancel(const CancelInvoiceRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::cancelInvoice(),
        .body = Json::encode(request),
        .errorKey = "delete_invoice_error",
        .statuses = {{406, "Related Document"}},
    });
}
