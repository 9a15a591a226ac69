/*
 * Holds the values of one imported product until toJson writes them out.
 */
#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// One product read from a product import file.
struct MigrateProductRequest {
    QString code{};
    QString alternateCode{};
    QString name{};
    QString brand{};
    QString family{};
    // Zero until set, like the other numbers here, so an unset price looks the same as a price of
    // 0.
    double price = 0;
    double stock = 0;
    double discount = 0;
    QString goodType{};
    QString warehouseCode{};
    double tax = 0;

    void toJson(JsonWriter &json) const;
    bool operator==(const MigrateProductRequest &) const = default;
};
