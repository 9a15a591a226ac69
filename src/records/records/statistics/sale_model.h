#pragma once

#include "platform/json/json_fwd.h"

// One month of sales in the statistics chart.
struct SaleModel {
    int month = 0;
    double income = 0; // read from its text form: a number or a text holding one

    static SaleModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const SaleModel &) const = default;
};
