#pragma once

#include "contract/catalog/family_tax_model.h"
#include "platform/json/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

// A product family with the taxes its new products start with.
class FamilyModel {
public:
    int id = 0;
    QString code{};
    QString name{};
    std::optional<QList<FamilyTaxModel>> taxes{}; // an empty list stays empty
    bool disableStockControl = false;

    static FamilyModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const FamilyModel &) const = default;
};
