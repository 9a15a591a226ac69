#include "records/catalog/product_prices_list_model.h"

#include "platform/json/json_record.h"

ProductPricesListModel ProductPricesListModel::fromJson(const JsonReader &json) {
    return {json.required<int>("id"),          json.required<int>("warehouseId"),
            json.required<int>("productId"),   json.required<int>("taxId"),
            json.requiredReal("price"),        json.requiredReal("discount"),
            json.requiredReal("initialRange"), json.requiredReal("finalRange")};
}

void ProductPricesListModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("warehouseId", warehouseId)
        .write("productId", productId)
        .write("taxId", taxId)
        .write("price", price)
        .write("discount", discount)
        .write("initialRange", initialRange)
        .write("finalRange", finalRange);
}
