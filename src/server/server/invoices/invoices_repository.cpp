#include "server/invoices/invoices_repository.h"

#include "records/invoices/generate_from_orders_request.h"
#include "server/network/endpoints.h"

InvoicesRepository::InvoicesRepository()
    : BilledDocumentsRequests({
          .list = &Endpoints::invoices,
          .document = &Endpoints::getInvoice,
          .create = &Endpoints::createInvoice,
          .checkPayment = &Endpoints::checkPayment,
          .payments = &Endpoints::getPayments,
          .sendToSRI = &Endpoints::sendToSRIInvoice,
          .sendToERP = &Endpoints::sendToERPInvoice,
          .cancel = &Endpoints::cancelInvoice,
          .listError = "get_invoices_error",
          .documentError = "get_invoice_error",
          .createError = "create_invoice_error",
          .paymentError = "get_invoice_error",
          .sriError = "send_invoice_sri_error",
          .erpError = "send_invoice_error",
          .cancelError = "delete_invoice_error",
          .cancelStatuses = {{406, "Related Document"}},
      }) {
}

QCoro::Task<InvoiceStateModel>
InvoicesRepository::completedInvoices(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<InvoiceStateModel>({
        .url = RequestPipeline::withQuery(Endpoints::getCompletedInvoices(), metadata),
        .errorKey = "get_invoices_error",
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

QCoro::Task<NewInvoiceStateModel>
InvoicesRepository::generateFromOrder(const GenerateFromOrderRequest &request) {
    return RequestPipeline::run<NewInvoiceStateModel>({
        .url = RequestPipeline::withId(Endpoints::generateFromOrder(), request.id),
        .errorKey = "create_invoice_from_order_error",
    });
}

QCoro::Task<> InvoicesRepository::sendAllToSRI() {
    return post(Endpoints::sendAllToSRIInvoice(), "send_all_invoice_sri_error");
}
