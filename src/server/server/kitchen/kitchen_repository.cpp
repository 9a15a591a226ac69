#include "server/kitchen/kitchen_repository.h"

#include "records/kitchen/kitchen_order_request.h"
#include "records/kitchen/kitchen_state_model.h"
#include "records/kitchen/update_kitchen_order_request.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

QCoro::Task<KitchenStateModel> KitchenRepository::fetchOrders(const KitchenOrderRequest &request) {
    return RequestPipeline::run<KitchenStateModel>({
        .verb = HttpVerb::Post,
        .url = Endpoints::fetchKitchenOrders(),
        .body = Json::encode(request),
        .errorKey = "create_invoice_error",
    });
}

QCoro::Task<> KitchenRepository::updateOrderDetail(const UpdateKitchenOrderRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::updateKitchenOrder(),
        .body = Json::encode(request),
        .errorKey = "create_invoice_error",
    });
}
