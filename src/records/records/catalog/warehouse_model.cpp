/*
 * Supplies the attribute labels of a warehouse and converts it to and from JSON; the reader and
 * the writer use the same six keys.
 */
#include "records/catalog/warehouse_model.h"

// The list is built on the first call and then shared, so the returned reference stays valid.
const QStringList &WarehouseModel::attributes() {
    static const QStringList keys{"Code", "Name", "Type", "State", "Description"};
    return keys;
}

// Filled by position: code, name and type are all texts, so a changed order compiles but mixes
// them up. Only the description may be missing.
WarehouseModel WarehouseModel::fromJson(const JsonReader &json) {
    return {
        json.required<int>("id"),       json.required<QString>("code"),
        json.required<QString>("name"), json.required<QString>("type"),
        json.required<bool>("state"),   json.optional<QString>("description"),
    };
}

void WarehouseModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("code", code)
        .write("name", name)
        .write("type", type)
        .write("state", state)
        .write("description", description);
}
