#pragma once

#include "domain/models/pagination/pagination_metadata_model.h"
#include "domain/models/warehouses/warehouse_model.h"

#include <QList>

// One page of the warehouse settings list.
class SettingsWarehousesStateModel {
public:
    QList<WarehouseModel> warehouses{};
    PaginationMetadataModel metadata{};

    // No warehouses, on the initial page.
    static SettingsWarehousesStateModel empty() { return {{}, PaginationMetadataModel::initial()}; }

    bool operator==(const SettingsWarehousesStateModel &) const = default;
};
