#include "records/company/users_selected_warehouses.h"

UsersSelectedWarehouses UsersSelectedWarehouses::fromJson(const JsonReader &json) {
    return {
        json.required<UserModel>("user"),
        json.required<QList<WarehouseModel>>("companyWarehouses"),
        json.required<QList<WarehouseModel>>("selectedWarehouses"),
        json.optional<QStringList>("selectedValues"),
    };
}

void UsersSelectedWarehouses::toJson(JsonWriter &json) const {
    json.write("user", user)
        .write("companyWarehouses", companyWarehouses)
        .write("selectedWarehouses", selectedWarehouses)
        .write("selectedValues", selectedValues);
}
