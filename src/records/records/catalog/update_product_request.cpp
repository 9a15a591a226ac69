#include "records/catalog/update_product_request.h"

void UpdateProductRequest::toJson(JsonWriter &json) const {
    json.write("id", id);
    product.toJson(json);
}
