#pragma once

#include "platform/json/json_record.h"
#include "records/shared/pagination_metadata_model.h"

#include <QList>

#include <algorithm>
#include <cstddef>
#include <string_view>

// A JSON key given as a template argument: ListPageStateModel<TaxModel, "taxes">.
template <std::size_t N> struct JsonKey {
    consteval JsonKey(const char (&name)[N]) { std::copy_n(name, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }

    char text[N];
};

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

    bool operator==(const ListPageStateModel &) const = default;
};
