/*
 * Converts a user and the related warehouse lists to and from JSON through one field table, so
 * reading and writing cannot drift apart in their keys.
 */
#include "records/company/users_selected_warehouses.h"

#include "platform/json/json_fields.h"

namespace {
// Both warehouse lists must be present, even for a user with no grants; only "selectedValues" may
// be missing, and it then reads as none.
const JsonFields fields{
    JsonField::required("user", &UsersSelectedWarehouses::user),
    JsonField::required("companyWarehouses", &UsersSelectedWarehouses::companyWarehouses),
    JsonField::required("selectedWarehouses", &UsersSelectedWarehouses::selectedWarehouses),
    JsonField::optional("selectedValues", &UsersSelectedWarehouses::selectedValues),
};
} // namespace

#include "records/company/users_selected_warehouses.h"

UsersSelectedWarehouses UsersSelectedWarehouses::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void UsersSelectedWarehouses::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
