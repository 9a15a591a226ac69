#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

#include <optional>

// A company parameter of one list, told by `type` ("brand", "good",
// "product_scale", ...): brands, units of measurement, kinds of goods, tax types.
class ParameterModel {
public:
    int id = 0;
    int companyId = 0;
    QString code{};
    QString name{};
    QString type{};
    std::optional<double> value{};
    std::optional<QString> valueStr{};

    static ParameterModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const ParameterModel &) const = default;
};
