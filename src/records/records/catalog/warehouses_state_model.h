#pragma once

#include "platform/json/json_record.h"
#include "records/catalog/warehouse_model.h"

#include <QList>

// The company's warehouses, for the drop-down lists of the catalog forms.
class WarehousesStateModel {
public:
    QList<WarehouseModel> warehouses{};

    // No warehouses.
    static WarehousesStateModel empty() { return {}; }

    // The answer's "warehouses", required.
    static WarehousesStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<WarehouseModel>>("warehouses")};
    }

    bool operator==(const WarehousesStateModel &) const = default;
};
