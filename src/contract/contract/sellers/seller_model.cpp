/*
 * Maps a seller record to and from JSON through one shared table; as all three keys are required,
 * an empty object does not read as noSeller().
 */
#include "contract/sellers/seller_model.h"

#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("id", &SellerModel::id),
    JsonField::required("name", &SellerModel::name),
    JsonField::required("sellerKey", &SellerModel::sellerKey),
};
} // namespace

SellerModel SellerModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void SellerModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
