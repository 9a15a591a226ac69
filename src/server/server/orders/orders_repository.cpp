/*
 * Turns each order operation into one call and hands it to RequestPipeline::run, which sends it
 * and decodes the answer. The reads built from a route text name their result type here, while
 * calls from the OrdersApi and ParametersApi tables carry their own, which run deduces. No state
 * is kept between calls.
 */
#include "server/orders/orders_repository.h"

#include "contract/api_operations.h"
#include "contract/orders/orders_api.h"
#include "contract/parameters/parameters_api.h"
#include "records/orders/edit_order_state_model.h"
#include "records/orders/orders_state_model.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

// Not a coroutine itself: the call is built before the task is returned, and moves into the
// pipeline by value.
QCoro::Task<OrdersStateModel> OrdersRepository::orders(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<OrdersStateModel>(apiCall(api("GET /orders"), metadata));
}

QCoro::Task<OrdersStateModel>
OrdersRepository::invoiceSearch(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<OrdersStateModel>(
        apiCall(api("GET /orders/invoiceSearch"), metadata));
}

QCoro::Task<EditOrderStateModel> OrdersRepository::order(const SearchOrderRequest &request) {
    return RequestPipeline::run<EditOrderStateModel>(
        apiCall(api("GET /orders/order/{id}"), request.id));
}

QCoro::Task<qint64> OrdersRepository::create(const CreateOrderRequest &request,
                                             QString requestKey) {
    // The row's answer type must be qint64, or the task returned by run would not match this
    // signature.
    return RequestPipeline::run(
        apiCall(OrdersApi::create, request, {.requestKey = std::move(requestKey)}));
}

QCoro::Task<> OrdersRepository::update(const UpdateOrderRequest &request) {
    return RequestPipeline::run(apiCall(OrdersApi::update, request));
}

// The trailing underscore is needed because delete is a C++ keyword.
QCoro::Task<> OrdersRepository::delete_(const DeleteOrderRequest &request) {
    return RequestPipeline::run(apiCall(OrdersApi::remove, request));
}

QCoro::Task<> OrdersRepository::sendToERP(qint64 orderId) {
    return RequestPipeline::run(apiCall(OrdersApi::sendToErp, PathId{orderId}));
}

QCoro::Task<> OrdersRepository::sendAllToERP() {
    return RequestPipeline::run(apiCall(OrdersApi::sendAllToErp));
}

// Its callers show the answer, or the failure, as it stands.
QCoro::Task<QString> OrdersRepository::checkOrderInvoiceNumber() {
    // With withServerWords a status such as 500 fails with the server's own words; 404 and 422 are
    // outside that rule.
    return RequestPipeline::run(
        apiCall(ParametersApi::checkOrderInvoiceNumber, RequestPipeline::withServerWords({})));
}
