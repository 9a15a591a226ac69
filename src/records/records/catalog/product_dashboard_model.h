/*
 * Holds one row of the best-seller statistics and converts it to and from JSON.
 */
#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

#include <optional>

// A best-selling product row of the statistics.
class ProductDashboardModel {
public:
    std::optional<QString> photo{};
    QString code{};
    QString name{};
    // A double, so a fractional quantity such as 2.5 keeps its fraction.
    double units = 0;
    double sells = 0;

    static ProductDashboardModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const ProductDashboardModel &) const = default;
};
