#pragma once

#include "contract/catalog/warehouse_model.h"
#include "records/catalog/product_model.h"
#include "records/catalog/product_tax_model.h"

#include <QList>
#include <QString>

#include <optional>

class JsonReader;
class JsonWriter;

// A quantity price range as the price-range page lists it, with its warehouse,
// product and taxes.
class PricesRangeModel {
public:
    int id = 0;
    int warehouseId = 0;
    std::optional<WarehouseModel> warehouse{};
    int productId = 0;
    std::optional<ProductModel> product{};
    int taxId = 0;
    std::optional<QList<ProductTaxModel>> taxes{}; // an empty list stays empty
    double price = 0;
    double discount = 0; // percent
    double initialRange = 0;
    double finalRange = 0;
    int companyId = 0;
    QString userId{};

    static PricesRangeModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const PricesRangeModel &) const = default;
};
