#pragma once

#include <QList>

#include <optional>

class AmountPanel;
class OrderProductModel;

// The amount panel's entry points; each call uses a fresh EcuadorianCalculations.
class OrderCalculations {
public:
    // A line's amount as its row shows it: the quantity at the price less the
    // line's discount, before taxes and the client's discount.
    static double lineTotal(const OrderProductModel &line);
    static double calculateSubtotal(const QList<OrderProductModel> &lines);
    static double calculateOrderTotal(const QList<OrderProductModel> &lines, double clientDiscount);
    static double finalTax(const QList<OrderProductModel> &lines,
                           std::optional<double> extraDiscount);
    static double finalDiscount(const QList<OrderProductModel> &lines, double clientDiscount);
    // The whole panel in one pass.
    static AmountPanel amountPanel(const QList<OrderProductModel> &lines,
                                   std::optional<double> clientDiscount);
};
