#pragma once

#include "contract/shared/limits.h"
#include "store/stored_row.h"

#include <algorithm>
#include <cmath>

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

    // Whether the kitchen has units of it still to serve: it is not cancelled
    // and a line waits (OrderLineRow::waitingUnits), whatever else its state.
    bool waitsInKitchen() const;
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

    // The whole units of a quantity: 0 for none or a fault, at most what a line may hold.
    static qint64 wholeUnits(double quantity) {
        // A stored quantity from before the limits were checked may be
        // anything; the cast is defined only within range.
        if (!(quantity > 0))
            return 0;
        return qint64(std::floor(std::min(quantity, Limits::maxQuantity)));
    }
    // Units not delivered yet: the whole units ordered less those delivered.
    qint64 waitingUnits() const {
        return std::max<qint64>(0, wholeUnits(quantity()) - deliveredCounter());
    }

    Money total() const { return amount("total"); }
    Money subtotal() const { return amount("subtotal"); }
    Money discountTotal() const { return amount("discountTotal"); }
    Money taxTotal() const { return amount("taxTotal"); }
};

inline bool OrderRow::waitsInKitchen() const {
    if (state() == QLatin1String("Cancelled"))
        return false;
    const QJsonArray all = lines();
    return std::any_of(all.begin(), all.end(), [](const QJsonValue &line) {
        return OrderLineRow(line.toObject()).waitingUnits() > 0;
    });
}
