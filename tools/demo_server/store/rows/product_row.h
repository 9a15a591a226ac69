#pragma once

#include "store/stored_row.h"

// A product as stored ("products"): its codes and name, the records it names
// by identifier (family, brand, unit, good type, warehouse, taxes), its price,
// stock and discount, and its picture: a path this server draws ("/..."), or
// one sent with the product and kept as it came ("productPicture").
class ProductRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QString code() const { return text("code"); }
    QString name() const { return text("name"); }
    qint64 familyId() const { return integer("familyId"); }
    qint64 warehouseId() const { return integer("warehouseId"); }
    QJsonArray taxIds() const { return list("taxIds"); }
    double price() const { return number("price"); }
    double stock() const { return number("stock"); }
    // A dish made to order has no stock to count.
    bool countsStock() const { return !flag("disableStockControl"); }
    QString photo() const { return text("photo"); }
    QString keptPicture() const { return text("productPicture"); }
};
