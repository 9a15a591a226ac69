#pragma once

#include "platform/json/json_fwd.h"
#include "records/catalog/product_tax_model.h"

#include <QList>
#include <QString>

#include <optional>

// A product as the product form saves it. Its taxes always go out as a list,
// possibly empty, never as null.
struct CreateProductRequest {
    QString code{};
    QString alternateCode{};
    QString name{};
    std::optional<qint64> brandId{};
    std::optional<qint64> familyId{};
    std::optional<qint64> unitMeasurementId{};
    std::optional<double> size{};
    double price = 0;
    double stock = 0;
    double discount = 0; // percent
    std::optional<qint64> goodTypeId{};
    std::optional<QString> photo{};
    std::optional<qint64> warehouseId{};
    QString warehouseCode{};
    QList<ProductTaxModel> taxes{};
    bool disableStockControl = false;

    void toJson(JsonWriter &json) const;
    bool operator==(const CreateProductRequest &) const = default;
};
