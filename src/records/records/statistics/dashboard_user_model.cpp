#include "records/statistics/dashboard_user_model.h"

DashboardUserModel DashboardUserModel::fromJson(const JsonReader &json) {
    return {json.required<qint64>("id"), json.required<QString>("userId"),
            json.required<QString>("userName"), json.required<QString>("name")};
}

void DashboardUserModel::toJson(JsonWriter &json) const {
    json.write("id", id).write("userId", userId).write("userName", userName).write("name", name);
}
