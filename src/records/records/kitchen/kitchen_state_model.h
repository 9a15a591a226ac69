#pragma once

#include "contract/catalog/family_model.h"
#include "contract/parameters/parameter_model.h"
#include "platform/json/json_fwd.h"
#include "records/orders/order_header_model.h"

#include <QList>
#include <QString>

#include <optional>

// The kitchen board: the orders to prepare with their lines, and the family
// filter.
class KitchenStateModel {
public:
    QList<OrderHeaderModel> orders{};
    std::optional<QString> family{};                 // the family the board is limited to
    std::optional<ParameterModel> sellerTag{};       // its name labels the first seller
    std::optional<ParameterModel> secondSellerTag{}; // its name labels the second seller
    std::optional<QList<FamilyModel>> families{};    // the families offered as filters
    std::optional<bool> isFamilySelected{};

    // No orders, no families to offer, no filter.
    static KitchenStateModel empty() {
        return {{}, std::nullopt, std::nullopt, std::nullopt, QList<FamilyModel>(), false};
    }

    // The kitchen answer; the second seller's tag comes as "SecondSellerTag".
    static KitchenStateModel fromJson(const JsonReader &json);

    bool operator==(const KitchenStateModel &) const = default;
};
