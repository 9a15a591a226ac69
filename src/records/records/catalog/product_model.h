#pragma once

#include "contract/catalog/family_model.h"
#include "contract/catalog/warehouse_model.h"
#include "contract/parameters/parameter_model.h"
#include "platform/json/json_fwd.h"
#include "records/catalog/product_tax_model.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// A product of the catalog as the server sends it, with its taxes. Its writer
// also fills the vault's product cache, which its reader reads back.
class ProductModel {
public:
    int id = 0;
    int companyId = 0;
    QString code{};
    std::optional<QString> alternateCode{};
    QString name{};
    std::optional<int> brandId{};
    std::optional<ParameterModel> brand{};
    std::optional<int> familyId{};
    std::optional<FamilyModel> family{};
    std::optional<int> unitMeasurementId{};
    std::optional<ParameterModel> unitMeasurement{};
    std::optional<double> size{};
    double price = 0; // unit price; the document lines set it from price ranges
    double stock = 0;
    double discount = 0; // percent
    std::optional<int> goodTypeId{};
    std::optional<ParameterModel> goodType{};
    std::optional<QString> photo{};
    std::optional<int> warehouseId{};
    std::optional<WarehouseModel> warehouse{};
    QString warehouseCode{};
    // Never an empty list: no taxes read and write as null.
    std::optional<QList<ProductTaxModel>> taxes{};
    bool disableStockControl = false;
    std::optional<double> scaleValue{};

    // Products-table column label to the sort key sent as "orderBy". Columns
    // missing here ("Code", "Warehouse") sort by their label.
    static const QMap<QString, QString> &sortableAttributes();

    static ProductModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const ProductModel &) const = default;
};
