/*
 * Forwards the figures of a document's lines to EcuadorianCalculations and works out just one by
 * itself, the amount of a single line. No state is kept between calls, so asking for several
 * figures works each of them out from the lines again.
 */
#include "records/shared/calculations/order_calculations.h"

#include "records/orders/order_product_model.h"
#include "records/shared/calculations/amount_panel.h"
#include "records/shared/calculations/ecuadorian_calculations.h"

double OrderCalculations::calculateSubtotal(const QList<OrderProductModel> &lines) {
    return EcuadorianCalculations().calculateSubtotal(lines);
}

// Nothing is rounded here: 3 units at 10.00 with 15 percent off give 3 * (10 - 1.5) = 25.5.
double OrderCalculations::lineTotal(const OrderProductModel &line) {
    return line.quantity * (line.price - line.discountPercent / 100 * line.price);
}

double OrderCalculations::calculateOrderTotal(const QList<OrderProductModel> &lines,
                                              double clientDiscount) {
    return EcuadorianCalculations().calculateOrderTotal(lines, clientDiscount);
}

// An absent discount is passed on as absent, not turned into 0 here.
double OrderCalculations::finalTax(const QList<OrderProductModel> &lines,
                                   std::optional<double> extraDiscount) {
    return EcuadorianCalculations().finalTax(lines, extraDiscount);
}

double OrderCalculations::finalDiscount(const QList<OrderProductModel> &lines,
                                        double clientDiscount) {
    return EcuadorianCalculations().finalDiscount(lines, clientDiscount);
}

AmountPanel OrderCalculations::amountPanel(const QList<OrderProductModel> &lines,
                                           std::optional<double> clientDiscount) {
    return EcuadorianCalculations().amountPanel(lines, clientDiscount);
}
