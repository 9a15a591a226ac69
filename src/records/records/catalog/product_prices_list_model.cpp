/*
 * One table pairs each JSON key with its member, and both reading and writing go through it, so a
 * price range keeps the same keys in both directions.
 */
#include "records/catalog/product_prices_list_model.h"

#include "platform/json/json_fields.h"
#include "platform/json/json_record.h"

namespace {
// A member added to the class stays out of the JSON until it gets an entry here. The amounts go
// through real() and the identifiers through required(), so a new amount has to pick the entry
// kind that matches how the server writes it.
const JsonFields fields{
    JsonField::required("id", &ProductPricesListModel::id),
    JsonField::required("warehouseId", &ProductPricesListModel::warehouseId),
    JsonField::required("productId", &ProductPricesListModel::productId),
    JsonField::required("taxId", &ProductPricesListModel::taxId),
    JsonField::real("price", &ProductPricesListModel::price),
    JsonField::real("discount", &ProductPricesListModel::discount),
    JsonField::real("initialRange", &ProductPricesListModel::initialRange),
    JsonField::real("finalRange", &ProductPricesListModel::finalRange),
};
} // namespace

#include "platform/json/json_record.h"

ProductPricesListModel ProductPricesListModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void ProductPricesListModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
