#include "server/catalog/warehouses_repository.h"

#include "records/catalog/settings_warehouses_state_model.h"
#include "records/catalog/warehouse_requests.h"
#include "records/catalog/warehouses_state_model.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

QCoro::Task<WarehousesStateModel> WarehousesRepository::fetchWarehouses() {
    return RequestPipeline::run<WarehousesStateModel>(apiCall(api("GET /warehouses")));
}

QCoro::Task<SettingsWarehousesStateModel>
WarehousesRepository::warehouses(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<SettingsWarehousesStateModel>(
        apiCall(api("GET /warehouses/search"), metadata));
}

QCoro::Task<> WarehousesRepository::create(const CreateWarehouseRequest &request) {
    return RequestPipeline::run<void>(apiCall(
        api("POST /warehouses/create"),
        {.body = Json::encode(request), .statuses = {{406, "This_warehouse_already_exists"}}}));
}

QCoro::Task<> WarehousesRepository::update(const UpdateWarehouseRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /warehouses/update"), {.body = Json::encode(request)}));
}

QCoro::Task<> WarehousesRepository::delete_(const DeleteWarehouseRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /warehouses/delete"), {.body = Json::encode(request)}));
}
