#pragma once

#include "domain/models/pagination/pagination_metadata_model.h"
#include "domain/models/warehouses/warehouse_model.h"
#include "platform/json/json_record.h"

#include <QList>

// One page of the warehouse settings list.
class SettingsWarehousesStateModel {
public:
    QList<WarehouseModel> warehouses{};
    PaginationMetadataModel metadata{};

    // No warehouses, on the initial page.
    static SettingsWarehousesStateModel empty() { return {{}, PaginationMetadataModel::initial()}; }

    // The answer's "warehouses" and "metadata", both required.
    static SettingsWarehousesStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<WarehouseModel>>("warehouses"),
                json.required<PaginationMetadataModel>("metadata")};
    }

    bool operator==(const SettingsWarehousesStateModel &) const = default;
};
