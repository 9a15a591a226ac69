/*
 * Reads the kitchen's orders and updates an order's detail, each as one posted RequestPipeline
 * call. Both use the same error key, so reading and updating cannot be told apart by it.
 */
#include "data/repositories/kitchen/kitchen_repository.h"

#include "data/repositories/network/request_pipeline.h"
#include "domain/models/requests/kitchen_order_request.h"
#include "domain/models/requests/update_kitchen_order_request.h"
#include "domain/models/states/kitchen_state_model.h"
#include "utilities/endpoints/endpoints.h"

QCoro::Task<KitchenStateModel> KitchenRepository::fetchOrders(const KitchenOrderRequest &request) {
    return RequestPipeline::run<KitchenStateModel>({
        .verb = HttpVerb::Post,
        .url = Endpoints::fetchKitchenOrders(),
        .body = Json::encode(request),
        .errorKey = "create_invoice_error",
    });
}

// With void as the result, nothing of the new order state comes back; the current orders have to
// come from fetchOrders.
QCoro::Task<> KitchenRepository::updateOrderDetail(const UpdateKitchenOrderRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::updateKitchenOrder(),
        .body = Json::encode(request),
        .errorKey = "create_invoice_error",
    });
}
