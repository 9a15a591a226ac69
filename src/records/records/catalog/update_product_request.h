#pragma once

#include "records/catalog/create_product_request.h"

// An edited product: its identifier first, then what a new product sends.
struct UpdateProductRequest {
    qint64 id = 0;
    CreateProductRequest product{};

    void toJson(JsonWriter &json) const;
    bool operator==(const UpdateProductRequest &) const = default;
};
