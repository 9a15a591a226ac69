#include "records/catalog/product_tax_model.h"

ProductTaxModel ProductTaxModel::fromJson(const JsonReader &json) {
    return {
        json.required<int>("id"),
        json.required<int>("productId"),
        json.withDefault("product", Boxed<ProductModel>()),
        json.required<int>("taxId"),
        json.required<TaxModel>("tax"),
    };
}

void ProductTaxModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("productId", productId)
        .write("product", product)
        .write("taxId", taxId)
        .write("tax", tax);
}
