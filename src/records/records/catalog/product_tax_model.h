#pragma once

#include "contract/catalog/tax_model.h"
#include "platform/json/boxed.h"
#include "platform/json/json_fwd.h"

class ProductModel;

// One tax of one product. The product lists its taxes, so the product named
// here is boxed.
class ProductTaxModel {
public:
    int id = 0;
    int productId = 0;
    Boxed<ProductModel> product{};
    int taxId = 0;
    TaxModel tax{};

    static ProductTaxModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const ProductTaxModel &) const = default;
};

// Comparing needs the product complete; either header may come first.
#include "records/catalog/product_model.h"
