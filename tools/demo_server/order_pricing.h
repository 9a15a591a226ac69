#pragma once

#include <QJsonObject>

#include <optional>

class Store;

// The amounts of an order, computed once when the order is written and stored
// with it, so that the order keeps them when prices or taxes change later.
// The rules are the client's: a tax is a percentage of the line's net amount or
// a fixed amount per unit; a "TaxOnTax" tax applies to the net plus the line's
// other taxes; the client's discount comes off the taxed sum.
class OrderPricing {
public:
    explicit OrderPricing(const Store &store)
        : _store(store) {}

    // A stored line from its product, quantity, unit price and discount percent:
    // net ("subtotal"), "discountTotal", "taxTotal", "total" and its "taxes".
    QJsonObject line(qint64 lineId, qint64 productId, double quantity, double price,
                     double discountPercent, qint64 deliveredCounter) const;
    // Fills the header amounts of `order` from its "lines" and the client's discount.
    void total(QJsonObject &order) const;
    // Prices the stored orders whose lines have no amounts yet (a seed's, as
    // it is loaded).
    static void completeStored(Store &store);

    static double rounded(double value, int places);

private:
    const Store &_store;
};
