/*
 * Converts a price range to and from JSON, both directions driven by one table of fields.
 */
#include "records/catalog/prices_range_model.h"

#include "platform/json/json_fields.h"
#include "platform/json/json_record.h"

namespace {
// The warehouse and product ids are required while the records themselves are optional, so a row
// can arrive with productId 7 and no product. A member added to the class needs an entry here too:
// without one it keeps its default on reading and is left out on writing.
const JsonFields fields{
    JsonField::required("id", &PricesRangeModel::id),
    JsonField::required("warehouseId", &PricesRangeModel::warehouseId),
    JsonField::optional("warehouse", &PricesRangeModel::warehouse),
    JsonField::required("productId", &PricesRangeModel::productId),
    JsonField::optional("product", &PricesRangeModel::product),
    JsonField::required("taxId", &PricesRangeModel::taxId),
    JsonField::optional("taxes", &PricesRangeModel::taxes),
    JsonField::required("price", &PricesRangeModel::price),
    JsonField::required("discount", &PricesRangeModel::discount),
    JsonField::required("initialRange", &PricesRangeModel::initialRange),
    JsonField::required("finalRange", &PricesRangeModel::finalRange),
    JsonField::required("companyId", &PricesRangeModel::companyId),
    JsonField::required("userId", &PricesRangeModel::userId),
};
} // namespace

#include "platform/json/json_record.h"

PricesRangeModel PricesRangeModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void PricesRangeModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
