/*
 * Makes order lines in two ways: read from JSON, or built from a product with its amount worked
 * out by the shared money rule. One table of keys serves both reading and writing.
 */
#include "records/orders/order_product_model.h"

#include "contract/money/money_rule.h"
#include "platform/json/json_fields.h"
#include "platform/json/json_record.h"

namespace {
const JsonFields fields{
    JsonField::required("product", &OrderProductModel::product),
    JsonField::required("quantity", &OrderProductModel::quantity),
    JsonField::required("price", &OrderProductModel::price),
    JsonField::required("discount", &OrderProductModel::discount),
    JsonField::required("total", &OrderProductModel::total),
    JsonField::required("discountPercent", &OrderProductModel::discountPercent),
};
} // namespace

OrderProductModel OrderProductModel::late(ProductModel &product, double quantity,
                                          double discountPercent) {
    // Must come before the product is copied into the line, or the copy would keep the old
    // discount.
    product.discount = discountPercent;
    OrderProductModel line;
    line.product = product;
    line.quantity = quantity;
    line.discount = discountPercent;
    line.price = product.price;
    line.discountPercent = discountPercent;
    // Worked out once from the values just set; changing the line's quantity or price afterwards
    // does not update it.
    line.total = money_rule::net(quantity, line.price, discountPercent);
    return line;
}

OrderProductModel OrderProductModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void OrderProductModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
