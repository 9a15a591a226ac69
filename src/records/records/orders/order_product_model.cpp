#include "records/orders/order_product_model.h"

#include "platform/json/json_record.h"

OrderProductModel OrderProductModel::late(ProductModel &product, double quantity,
                                          double discountPercent) {
    product.discount = discountPercent;
    OrderProductModel line;
    line.product = product;
    line.quantity = quantity;
    line.discount = discountPercent;
    line.price = product.price;
    line.discountPercent = discountPercent;
    const double gross = line.price * quantity;
    line.total = gross - (discountPercent / 100) * gross;
    return line;
}

OrderProductModel OrderProductModel::fromJson(const JsonReader &json) {
    return {json.required<ProductModel>("product"), json.required<double>("quantity"),
            json.required<double>("price"),         json.required<double>("discount"),
            json.required<double>("total"),         json.required<double>("discountPercent")};
}

void OrderProductModel::toJson(JsonWriter &json) const {
    json.write("product", product)
        .write("quantity", quantity)
        .write("price", price)
        .write("discount", discount)
        .write("total", total)
        .write("discountPercent", discountPercent);
}
