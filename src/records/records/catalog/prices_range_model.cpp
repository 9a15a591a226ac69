#include "records/catalog/prices_range_model.h"

#include "platform/json/json_record.h"

PricesRangeModel PricesRangeModel::fromJson(const JsonReader &json) {
    return {json.required<int>("id"),
            json.required<int>("warehouseId"),
            json.optional<WarehouseModel>("warehouse"),
            json.required<int>("productId"),
            json.optional<ProductModel>("product"),
            json.required<int>("taxId"),
            json.optional<QList<ProductTaxModel>>("taxes"),
            json.required<double>("price"),
            json.required<double>("discount"),
            json.required<double>("initialRange"),
            json.required<double>("finalRange"),
            json.required<int>("companyId"),
            json.required<QString>("userId")};
}

void PricesRangeModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("warehouseId", warehouseId)
        .write("warehouse", warehouse)
        .write("productId", productId)
        .write("product", product)
        .write("taxId", taxId)
        .write("taxes", taxes)
        .write("price", price)
        .write("discount", discount)
        .write("initialRange", initialRange)
        .write("finalRange", finalRange)
        .write("companyId", companyId)
        .write("userId", userId);
}
