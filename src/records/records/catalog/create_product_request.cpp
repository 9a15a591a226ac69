/*
 * Writes a product from the form as JSON, one key for each member of the request.
 */
#include "records/catalog/create_product_request.h"

#include "platform/json/json_record.h"
#include "records/catalog/product_model.h" // a tax's product is written in full

void CreateProductRequest::toJson(JsonWriter &json) const {
    // Optional members are passed on even when unset, so how an absent value appears is up to the
    // writer. The warehouse goes out both as an optional id and as a code.
    json.write("code", code)
        .write("alternateCode", alternateCode)
        .write("name", name)
        .write("brandId", brandId)
        .write("familyId", familyId)
        .write("unitMeasurementId", unitMeasurementId)
        .write("size", size)
        .write("price", price)
        .write("stock", stock)
        .write("discount", discount)
        .write("goodTypeId", goodTypeId)
        .write("photo", photo)
        .write("warehouseId", warehouseId)
        .write("warehouseCode", warehouseCode)
        .write("taxes", taxes)
        .write("disableStockControl", disableStockControl);
}
