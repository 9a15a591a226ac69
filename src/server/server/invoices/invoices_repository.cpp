/*
 * Configures the shared billed-document operations with the invoice routes and adds the calls only
 * invoices have: the completed list, drawing up from several orders and the bulk send. List, view
 * and single-order preparation reach the server through the base class.
 */
#include "server/invoices/invoices_repository.h"

#include "contract/api_operations.h"
#include "contract/invoices/invoices_api.h"
#include "records/invoices/generate_from_orders_request.h"
#include "server/network/api_call.h"

// The prepare route handles one order by id, as used by generateFromOrder(); several orders go
// through generateFromOrders(). The cancelStatuses entry gives 406 its text when an invoice is
// invalidated.
InvoicesRepository::InvoicesRepository()
    : BilledDocumentsRequests(
          {
              .list = api("GET /invoices"),
              .document = api("GET /invoices/invoice/{id}"),
              .create = api("POST /invoices/create"),
              .checkPayment = api("GET /invoices/Payment/{id}"),
              .payments = api("GET /invoices/Payments"),
              .prepare = api("GET /invoices/generateFromOrder/{id}"),
              .cancelStatuses = {{406, "Related Document"}},
          },
          InvoicesApi::billed) {
}

QCoro::Task<InvoiceStateModel>
InvoicesRepository::completedInvoices(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<InvoiceStateModel>(
        apiCall(api("GET /invoices/completed"), metadata));
}

QCoro::Task<NewInvoiceStateModel>
InvoicesRepository::generateFromOrders(const GenerateFromOrdersRequest &request) {
    // The orders travel in the body, since one id in the path could not name them all. A 422 shows
    // the server's own words in place of the shared text.
    return RequestPipeline::run<NewInvoiceStateModel>(
        apiCall(api("POST /invoices/generateFromOrders"),
                {.body = Json::encode(request), .statuses = {{422, FailureText::serverText()}}}));
}

QCoro::Task<> InvoicesRepository::sendAllToSRI() {
    return RequestPipeline::run(apiCall(InvoicesApi::billed.sendAll));
}
