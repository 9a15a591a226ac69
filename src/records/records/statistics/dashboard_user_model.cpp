/*
 * Reads and writes a company user through one field table, whose four keys are all required; a
 * change to a key there applies to both directions at once.
 */
#include "records/statistics/dashboard_user_model.h"

#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("id", &DashboardUserModel::id),
    JsonField::required("userId", &DashboardUserModel::userId),
    JsonField::required("userName", &DashboardUserModel::userName),
    JsonField::required("name", &DashboardUserModel::name),
};
} // namespace

#include "records/statistics/dashboard_user_model.h"

DashboardUserModel DashboardUserModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void DashboardUserModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
