/*
 * Writes the identifier and then the product's own keys through the same writer, with no nested
 * "product" key.
 */
#include "records/catalog/update_product_request.h"

#include "platform/json/json_record.h"

void UpdateProductRequest::toJson(JsonWriter &json) const {
    json.write("id", id);
    product.toJson(json);
}
