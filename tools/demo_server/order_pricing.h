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
    // The stored `line` for `quantity` units: its price, discount and taxes as
    // they were when it was written (a credit note's line from its invoice's).
    static QJsonObject repriced(const QJsonObject &line, double quantity);
    // Fills the header amounts of `order` from its "lines" and the client's
    // discount: `clientDiscount`, else the client's as it is now.
    void total(QJsonObject &order, std::optional<double> clientDiscount = std::nullopt) const;
    // Prices the stored orders whose lines have no amounts yet (a seed's, as
    // it is loaded).
    static void completeStored(Store &store);

    static double rounded(double value, int places);

private:
    const Store &_store;
};
