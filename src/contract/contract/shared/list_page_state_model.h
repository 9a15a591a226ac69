#pragma once

#include "contract/shared/pagination_metadata_model.h"
#include "platform/json/json_key.h"
#include "platform/json/json_record.h"

#include <QList>

// One page of a list as the server's search answers it: the rows under `key`
// and the page's "metadata", both required.
template <typename Row, JsonKey key> class ListPageStateModel {
public:
    QList<Row> rows{};
    PaginationMetadataModel metadata{};

    // No rows, on the initial page.
    static ListPageStateModel empty() { return {{}, PaginationMetadataModel::initial()}; }

    static ListPageStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<Row>>(key.view()),
                json.required<PaginationMetadataModel>("metadata")};
    }
    void toJson(JsonWriter &json) const { json.write(key.text, rows).write("metadata", metadata); }

    bool operator==(const ListPageStateModel &) const = default;
};
