/*
 * Writes one imported product as JSON: brand, family and good type go out as texts, where
 * CreateProductRequest sends ids, and the tax as one number.
 */
#include "records/catalog/migrate_product_request.h"

#include "platform/json/json_record.h"

void MigrateProductRequest::toJson(JsonWriter &json) const {
    json.write("code", code)
        .write("alternateCode", alternateCode)
        .write("name", name)
        .write("brand", brand)
        .write("family", family)
        .write("price", price)
        .write("stock", stock)
        .write("discount", discount)
        .write("goodType", goodType)
        .write("warehouseCode", warehouseCode)
        .write("tax", tax);
}
