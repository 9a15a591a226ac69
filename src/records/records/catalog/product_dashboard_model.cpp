/*
 * Reads and writes one best-selling product row through a single table of fields.
 */
#include "records/catalog/product_dashboard_model.h"

#include "platform/json/json_fields.h"

namespace {
// Only the photo may be missing; the code, the name and both figures have to be in the JSON.
const JsonFields fields{
    JsonField::optional("photo", &ProductDashboardModel::photo),
    JsonField::required("code", &ProductDashboardModel::code),
    JsonField::required("name", &ProductDashboardModel::name),
    JsonField::required("units", &ProductDashboardModel::units),
    JsonField::required("sells", &ProductDashboardModel::sells),
};
} // namespace

#include "records/catalog/product_dashboard_model.h"

ProductDashboardModel ProductDashboardModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void ProductDashboardModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
