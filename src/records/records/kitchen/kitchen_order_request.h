#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

#include <optional>

// What the kitchen board asks the server for.
struct KitchenOrderRequest {
    std::optional<QString> family{}; // the family the board shows; none for all
    bool isFamilySelected = false;   // the request comes from a choice of family

    void toJson(JsonWriter &json) const;
    bool operator==(const KitchenOrderRequest &) const = default;
};
