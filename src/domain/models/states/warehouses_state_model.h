#pragma once

#include "domain/models/warehouses/warehouse_model.h"

#include <QList>

// The company's warehouses, for the drop-down lists of the catalog forms.
class WarehousesStateModel {
public:
    QList<WarehouseModel> warehouses{};

    // No warehouses.
    static WarehousesStateModel empty() { return {}; }

    bool operator==(const WarehousesStateModel &) const = default;
};
