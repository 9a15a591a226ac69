#pragma once

#include "records/catalog/product_model.h"

class JsonReader;
class JsonWriter;

// One line of an order, invoice or credit note: a product with its taxes, how many
// units, at what unit price and with what discount. The amount calculations read
// quantity, price and discountPercent; total is the line amount as it was when the
// line was made (or as the server sent it).
class OrderProductModel {
public:
    ProductModel product;
    double quantity = 0;
    double price = 0;
    double discount = 0; // a percentage
    double total = 0;
    double discountPercent = 0; // a percentage

    // A new line of `quantity` units of `product` at the product's price with
    // `discountPercent` off. Writes the discount into `product` too, so the
    // caller's record and the line's copy agree.
    static OrderProductModel late(ProductModel &product, double quantity, double discountPercent);

    static OrderProductModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;

    bool operator==(const OrderProductModel &) const = default;
};
