#include "records/catalog/product_model.h"

#include <string>

namespace {
// Missing, null, [] or a list that starts with null: no taxes. A later null
// element is an error like any other element that is not a tax.
std::optional<QList<ProductTaxModel>> readTaxes(const JsonReader &json) {
    const auto read = json.optional<QList<std::optional<ProductTaxModel>>>("taxes");
    if (!read || read->isEmpty() || !read->first())
        return std::nullopt;
    QList<ProductTaxModel> taxes;
    taxes.reserve(read->size());
    for (const std::optional<ProductTaxModel> &tax : *read) {
        if (!tax)
            throw JsonError("taxes: [" + std::to_string(taxes.size()) +
                            "]: expected an object, found null");
        taxes.append(*tax);
    }
    return taxes;
}
} // namespace

const QMap<QString, QString> &ProductModel::sortableAttributes() {
    static const QMap<QString, QString> keys{{"Photo", "Photo"},
                                             {"Name", "Name"},
                                             {"Brand", "Brand"},
                                             {"Family", "Family"},
                                             {"Price", "Price"}};
    return keys;
}

ProductModel ProductModel::fromJson(const JsonReader &json) {
    return {
        json.required<int>("id"),
        json.required<int>("companyId"),
        json.required<QString>("code"),
        json.optional<QString>("alternateCode"),
        json.required<QString>("name"),
        json.optional<int>("brandId"),
        json.optional<ParameterModel>("brand"),
        json.optional<int>("familyId"),
        json.optional<FamilyModel>("family"),
        json.optional<int>("unitMeasurementId"),
        json.optional<ParameterModel>("unitMeasurement"),
        json.optional<double>("size"),
        json.required<double>("price"),
        json.required<double>("stock"),
        json.required<double>("discount"),
        json.optional<int>("goodTypeId"),
        json.optional<ParameterModel>("goodType"),
        json.optional<QString>("photo"),
        json.optional<int>("warehouseId"),
        json.optional<WarehouseModel>("warehouse"),
        json.required<QString>("warehouseCode"),
        readTaxes(json),
        json.withDefault("disableStockControl", false),
        json.optional<double>("scaleValue"),
    };
}

void ProductModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("companyId", companyId)
        .write("code", code)
        .write("alternateCode", alternateCode)
        .write("name", name)
        .write("brandId", brandId)
        .write("brand", brand)
        .write("familyId", familyId)
        .write("family", family)
        .write("unitMeasurementId", unitMeasurementId)
        .write("unitMeasurement", unitMeasurement)
        .write("size", size)
        .write("price", price)
        .write("stock", stock)
        .write("discount", discount)
        .write("goodTypeId", goodTypeId)
        .write("goodType", goodType)
        .write("photo", photo)
        .write("warehouseId", warehouseId)
        .write("warehouse", warehouse)
        .write("warehouseCode", warehouseCode)
        .write("taxes", taxes)
        .write("disableStockControl", disableStockControl)
        .write("scaleValue", scaleValue);
}
