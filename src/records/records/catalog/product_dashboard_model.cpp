#include "records/catalog/product_dashboard_model.h"

ProductDashboardModel ProductDashboardModel::fromJson(const JsonReader &json) {
    return {
        json.optional<QString>("photo"), json.required<QString>("code"),
        json.required<QString>("name"),  json.required<double>("units"),
        json.required<double>("sells"),
    };
}

void ProductDashboardModel::toJson(JsonWriter &json) const {
    json.write("photo", photo)
        .write("code", code)
        .write("name", name)
        .write("units", units)
        .write("sells", sells);
}
