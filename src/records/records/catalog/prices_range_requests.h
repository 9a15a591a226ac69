#pragma once

#include "platform/json/json_record.h"

#include <QString>

// The search of the price-range page.
struct PricesRangeRequest {
    QString query{};

    void toJson(JsonWriter &json) const { json.write("query", query); }
    bool operator==(const PricesRangeRequest &) const = default;
};

// Removes one price-range row, or all of them.
struct DeletePricesListRequest {
    qint64 id = 0;
    bool removeAll = false;

    static DeletePricesListRequest one(qint64 id) { return {id, false}; }
    static DeletePricesListRequest all() { return {0, true}; }

    void toJson(JsonWriter &json) const { json.write("id", id).write("removeAll", removeAll); }
    bool operator==(const DeletePricesListRequest &) const = default;
};
