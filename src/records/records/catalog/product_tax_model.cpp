/*
 * Converts one tax of a product to and from JSON through a single field table, so both directions
 * share their keys.
 */
#include "records/catalog/product_tax_model.h"

#include "platform/json/json_fields.h"

namespace {
// Only "product" may be missing, and it then reads as a default-constructed box; the two
// identifiers of the link, its own id and the tax itself must be there.
const JsonFields fields{
    JsonField::required("id", &ProductTaxModel::id),
    JsonField::required("productId", &ProductTaxModel::productId),
    JsonField::withDefault("product", &ProductTaxModel::product, Boxed<ProductModel>()),
    JsonField::required("taxId", &ProductTaxModel::taxId),
    JsonField::required("tax", &ProductTaxModel::tax),
};
} // namespace

ProductTaxModel ProductTaxModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void ProductTaxModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
