#pragma once

#include "contract/catalog/warehouse_model.h"
#include "platform/json/json_fwd.h"
#include "records/account/user_model.h"

#include <QList>
#include <QStringList>

#include <optional>

// One company user with the warehouses granted to that user, as the company
// settings page lists them.
class UsersSelectedWarehouses {
public:
    UserModel user{};
    QList<WarehouseModel> companyWarehouses{};
    QList<WarehouseModel> selectedWarehouses{};
    std::optional<QStringList> selectedValues{}; // names of the granted warehouses

    static UsersSelectedWarehouses fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const UsersSelectedWarehouses &) const = default;
};
