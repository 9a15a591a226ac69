#pragma once

#include "server/catalog/warehouses_repository_interface.h"

// The "/warehouses" resource.
class WarehousesRepository : public WarehousesRepositoryInterface {
public:
    QCoro::Task<WarehousesStateModel> fetchWarehouses() override;
    QCoro::Task<SettingsWarehousesStateModel>
    warehouses(const PaginationMetadataModel &metadata) override;
    QCoro::Task<> create(const CreateWarehouseRequest &request) override;
    QCoro::Task<> update(const UpdateWarehouseRequest &request) override;
    QCoro::Task<> delete_(const DeleteWarehouseRequest &request) override;
};
