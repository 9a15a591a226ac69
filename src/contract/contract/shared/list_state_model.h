#pragma once

#include "platform/json/json_key.h"
#include "platform/json/json_record.h"

#include <QList>

// Every row of a list as the server answers it whole, under `key` (required):
// the choices of the forms' pickers, ListStateModel<TaxModel, "taxes">.
template <typename Row, JsonKey key> class ListStateModel {
public:
    QList<Row> rows{};

    // No rows.
    static ListStateModel empty() { return {}; }

    static ListStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<Row>>(key.view())};
    }
    void toJson(JsonWriter &json) const { json.write(key.text, rows); }

    bool operator==(const ListStateModel &) const = default;
};
