#pragma once

#include "records/shared/calculations/calc_utilities.h"

#include <QList>

#include <optional>

class AmountPanel;
class OrderProductModel;
class TaxModel;

// The amounts of an Ecuadorian sales document, computed from its lines. Each line
// reads only its quantity, price, discountPercent and its product's taxes. A tax is
// a percentage of the line's net amount or, with useValue, an amount per unit; a tax
// whose taxOnTax is exactly "TaxOnTax" is taken on the net plus the line's ordinary
// taxes. Sums run left to right in list order in plain doubles; the order of the
// operations is part of the result, so keep it when changing anything here.
class EcuadorianCalculations : public CalcUtilities {
public:
    // Sum of the lines' net amounts (after the line discounts), not rounded.
    double calculateSubtotal(const QList<OrderProductModel> &lines) const;

    // Nets plus taxes, less `clientDiscount` percent of that sum, to 4 places.
    // Without ordinary taxes the tax-on-tax amounts are taken on the nets alone.
    double calculateOrderTotal(const QList<OrderProductModel> &lines,
                               std::optional<double> clientDiscount,
                               bool withOrdinaryTaxes = true) const;

    // All taxes, to 3 places; `extraDiscount` percent is added to every line's own
    // discount before its taxes are computed.
    double finalTax(const QList<OrderProductModel> &lines,
                    std::optional<double> extraDiscount) const;

    // The line discounts in money plus `clientDiscount` percent of them, to 3
    // places; when that is not above 0, the client discount taken on the line
    // discounts and on the untaxed total instead.
    double finalDiscount(const QList<OrderProductModel> &lines, double clientDiscount) const;

    // What `tax` yields over the lines that carry it, to 3 places; for a zero rate
    // the base that it applies to.
    double calculateProductsBaseRate(const QList<OrderProductModel> &lines,
                                     const TaxModel &tax) const;

    // All the figures above in one pass over the lines, each equal to the last bit
    // to its own function's: the subtotal, finalDiscount and calculateOrderTotal
    // with `clientDiscount` (0 when none), finalTax with it, and one
    // calculateProductsBaseRate row per distinct tax.
    AmountPanel amountPanel(const QList<OrderProductModel> &lines,
                            std::optional<double> clientDiscount) const;
};
