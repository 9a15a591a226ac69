#pragma once

#include "records/shared/identifier_requests.h"

#include <QCoroTask>

struct CreateWarehouseRequest;
class PaginationMetadataModel;
class SettingsWarehousesStateModel;
struct UpdateWarehouseRequest;
class WarehousesStateModel;

// The warehouses on the server. Every operation fails by throwing
// RepositoryError with one text.
class WarehousesRepositoryInterface {
public:
    virtual ~WarehousesRepositoryInterface() = default;

    // Every warehouse, for the pickers of the forms.
    virtual QCoro::Task<WarehousesStateModel> fetchWarehouses() = 0;
    // One page of the warehouse settings list.
    virtual QCoro::Task<SettingsWarehousesStateModel>
    warehouses(const PaginationMetadataModel &metadata) = 0;
    virtual QCoro::Task<> create(const CreateWarehouseRequest &request) = 0;
    virtual QCoro::Task<> update(const UpdateWarehouseRequest &request) = 0;
    virtual QCoro::Task<> delete_(const DeleteWarehouseRequest &request) = 0;
};
