/*
 * Maps a seller to and from JSON under the same three keys; fromJson fills the model by position,
 * so order matters.
 */
#include "records/sellers/seller_model.h"

SellerModel SellerModel::fromJson(const JsonReader &json) {
    return {
        json.required<int>("id"),
        json.required<QString>("name"),
        json.required<QString>("sellerKey"),
    };
}

void SellerModel::toJson(JsonWriter &json) const {
    json.write("id", id).write("name", name).write("sellerKey", sellerKey);
}
