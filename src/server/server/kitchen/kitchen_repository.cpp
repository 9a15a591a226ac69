/*
 * Fetches the kitchen's orders and updates an order line. Both calls are POSTs with a JSON body,
 * the fetch too, because its criteria travel in the body. The board is not refreshed here after an
 * update; a caller that wants the new state fetches again.
 */
#include "server/kitchen/kitchen_repository.h"

#include "contract/api_operations.h"
#include "records/kitchen/kitchen_order_request.h"
#include "records/kitchen/kitchen_state_model.h"
#include "records/kitchen/update_kitchen_order_request.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

QCoro::Task<KitchenStateModel> KitchenRepository::fetchOrders(const KitchenOrderRequest &request) {
    return RequestPipeline::run<KitchenStateModel>(
        apiCall(api("POST /Kitchen/fetchOrders"), {.body = Json::encode(request)}));
}

QCoro::Task<> KitchenRepository::updateOrderDetail(const UpdateKitchenOrderRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /Kitchen/updateOrder"), {.body = Json::encode(request)}));
}
