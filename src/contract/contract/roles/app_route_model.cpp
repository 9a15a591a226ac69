/*
 * Converts a permission to and from JSON, spelling the keys "id" and "route" once in each
 * direction, so a renamed key must change in both methods.
 */
#include "contract/roles/app_route_model.h"

#include "platform/json/json_record.h"

AppRouteModel AppRouteModel::fromJson(const JsonReader &json) {
    return {
        json.required<int>("id"),
        json.required<QString>("route"),
    };
}

void AppRouteModel::toJson(JsonWriter &json) const {
    json.write("id", id).write("route", route);
}
