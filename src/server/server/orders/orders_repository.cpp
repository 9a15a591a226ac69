#include "server/orders/orders_repository.h"

#include "records/orders/create_order_request.h"
#include "records/orders/edit_order_state_model.h"
#include "records/orders/orders_state_model.h"
#include "records/orders/update_order_request.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

QCoro::Task<OrdersStateModel> OrdersRepository::orders(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<OrdersStateModel>({
        .url = RequestPipeline::withQuery(Endpoints::orders(), metadata),
        .errorKey = "get_orders_error",
    });
}

QCoro::Task<OrdersStateModel>
OrdersRepository::invoiceSearch(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<OrdersStateModel>({
        .url = RequestPipeline::withQuery(Endpoints::invoiceSearch(), metadata),
        .errorKey = "get_orders_error",
    });
}

QCoro::Task<EditOrderStateModel> OrdersRepository::order(const SearchOrderRequest &request) {
    return RequestPipeline::run<EditOrderStateModel>({
        .url = RequestPipeline::withId(Endpoints::getOrder(), request.id),
        .errorKey = "get_order_error",
    });
}

QCoro::Task<qint64> OrdersRepository::create(const CreateOrderRequest &request) {
    return RequestPipeline::run<qint64>({
        .verb = HttpVerb::Post,
        .url = Endpoints::createOrder(),
        .body = Json::encode(request),
        .errorKey = "create_order_error",
    });
}

QCoro::Task<> OrdersRepository::update(const UpdateOrderRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::updateOrder(),
        .body = Json::encode(request),
        .errorKey = "update_order_error",
    });
}

QCoro::Task<> OrdersRepository::delete_(const DeleteOrderRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::deleteOrder(),
        .body = Json::encode(request),
        .errorKey = "delete_order_error",
    });
}

QCoro::Task<> OrdersRepository::sendToERP(qint64 orderId) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = RequestPipeline::withId(Endpoints::sendToERP(), orderId),
        .errorKey = "send_order_error",
    });
}

QCoro::Task<> OrdersRepository::sendAllToERP() {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::sendAllToERP(),
        .errorKey = "send_all_order_error",
    });
}

// Its callers show the answer, or the failure, as it stands.
QCoro::Task<QString> OrdersRepository::checkOrderInvoiceNumber() {
    return RequestPipeline::run<QString>(
        RequestPipeline::withServerWords({.url = Endpoints::checkOrderInvoiceNumber()}));
}
