#pragma once

#include "platform/json/json_record.h"
#include "records/catalog/warehouse_model.h"
#include "records/shared/pagination_metadata_model.h"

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
