#include "contract/catalog/warehouse_requests.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// A warehouse left without its state is in use; one without a description has none.
const JsonFields fields{
    JsonField::required("code", &CreateWarehouseRequest::code,
                        JsonBounds::filledText(Limits::Length::shortCode)),
    JsonField::required("name", &CreateWarehouseRequest::name,
                        JsonBounds::filledText(Limits::Length::name)),
    JsonField::required("type", &CreateWarehouseRequest::type, JsonBounds::filledText(20)),
    JsonField::withDefault("state", &CreateWarehouseRequest::state, true),
    JsonField::withDefault("description", &CreateWarehouseRequest::description, QString(),
                           JsonBounds::text(Limits::Length::name)),
};
} // namespace

// The state differs by origin: a request built in code starts with false, while one read from JSON
// without a state gets true.
CreateWarehouseRequest CreateWarehouseRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void CreateWarehouseRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
