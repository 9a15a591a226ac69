#pragma once

class JsonReader;
class JsonWriter;

// One quantity price range of a product in a warehouse, as the product searches and
// the document records carry it: from `initialRange` to `finalRange` units (both
// included) the product sells at `price` with `discount` percent.
class ProductPricesListModel {
public:
    int id = 0;
    int warehouseId = 0;
    int productId = 0;
    int taxId = 0;
    double price = 0;
    double discount = 0;
    double initialRange = 0;
    double finalRange = 0;

    // The server writes these four amounts as reals; one written as an integer (5
    // rather than 5.0) fails the decoding.
    static ProductPricesListModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;

    bool operator==(const ProductPricesListModel &) const = default;
};
