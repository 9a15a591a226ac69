#pragma once

#include "store/stored_row.h"

// An order as stored ("orders"): its client, its sellers and its lines, each
// priced with the taxes and discounts it was ordered with (OrderLineRow).
class OrderRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QString orderNumber() const { return text("orderNumber"); }
    QString userId() const { return text("userId"); }
    QString state() const { return text("state"); }
    QString createdAt() const { return text("createdAt"); }
    qint64 clientId() const { return integer("clientId"); }
    QJsonArray lines() const { return list("lines"); }

    Money total() const { return amount("total"); }
    Money subtotal() const { return amount("subtotal"); }
    Money discountTotal() const { return amount("discountTotal"); }
    Money taxTotal() const { return amount("taxTotal"); }
};

// One line of a stored order (an invoice and a credit note keep their priced
// lines alike): the product, the units ordered and served, the price and
// discount it was sold at, its taxes ("taxes": "taxId", "value", "useValue",
// "totalTax" in cents) and its figures in cents.
class OrderLineRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    qint64 productId() const { return integer("productId"); }
    double quantity() const { return number("quantity"); }
    qint64 deliveredCounter() const { return integer("deliveredCounter"); }
    double price() const { return number("price"); }
    double discountPercent() const { return number("discountPercent"); }
    QString warehouseCode() const { return text("warehouseCode"); }
    QJsonArray taxes() const { return list("taxes"); }

    Money total() const { return amount("total"); }
    Money subtotal() const { return amount("subtotal"); }
    Money discountTotal() const { return amount("discountTotal"); }
    Money taxTotal() const { return amount("taxTotal"); }
};
