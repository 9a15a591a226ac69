#include "server/catalog/warehouses_repository.h"

#include "records/catalog/settings_warehouses_state_model.h"
#include "records/catalog/warehouse_requests.h"
#include "records/catalog/warehouses_state_model.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

QCoro::Task<WarehousesStateModel> WarehousesRepository::fetchWarehouses() {
    return RequestPipeline::run<WarehousesStateModel>({
        .url = Endpoints::warehouses(),
        .errorKey = "get_warehouse_error",
    });
}

QCoro::Task<SettingsWarehousesStateModel>
WarehousesRepository::warehouses(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<SettingsWarehousesStateModel>({
        .url = RequestPipeline::withListQuery(Endpoints::searchWarehouse(), metadata),
        .errorKey = "get_warehouse_error",
    });
}

QCoro::Task<> WarehousesRepository::create(const CreateWarehouseRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::createWarehouse(),
        .body = Json::encode(request),
        .errorKey = "create_warehouse_error",
        .statuses = {{406, "This_warehouse_already_exists"}},
    });
}

QCoro::Task<> WarehousesRepository::update(const UpdateWarehouseRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::updateWarehouse(),
        .body = Json::encode(request),
        .errorKey = "update_warehouse_error",
    });
}

QCoro::Task<> WarehousesRepository::delete_(const DeleteWarehouseRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::deleteWarehouse(),
        .body = Json::encode(request),
        .errorKey = "delete_warehouse_error",
    });
}
