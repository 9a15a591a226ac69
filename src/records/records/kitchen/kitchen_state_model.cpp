/*
 * Builds the kitchen board's state from the server's answer in one braced list.
 */
#include "records/kitchen/kitchen_state_model.h"

#include "platform/json/json_record.h"

KitchenStateModel KitchenStateModel::fromJson(const JsonReader &json) {
    // Values are matched to members by position, so they must follow the declaration order; the
    // two tags share a type, and swapping them would still compile.
    return {json.required<QList<OrderHeaderModel>>("orders"),
            json.optional<QString>("family"),
            json.optional<ParameterModel>("sellerTag"),
            json.optional<ParameterModel>("SecondSellerTag"),
            json.optional<QList<FamilyModel>>("families"),
            json.optional<bool>("isFamilySelected")};
}
