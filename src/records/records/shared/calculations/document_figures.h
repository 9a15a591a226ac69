#pragma once

#include "records/catalog/tax_model.h"

#include <QList>

#include <optional>

class OrderProductModel;

// What a sales document shows of its amounts, in cents, each figure a part of
// the total it shows: Subtotal - Discount + the tax rows = Total, to the cent.
//
// - Subtotal: the lines' net amounts (after their own discounts, which the
//   lines show).
// - Discount: the client's discount percent of the subtotal.
// - One row per distinct tax (equal by value), ordered by the name of its
//   type: what it yields over the lines, less the client's discount. A zero
//   rate yields nothing and is shown as the base it applies to, never as a tax.
// - Total: calculateOrderTotal with the client's discount, to the cent.
// Each part is taken to four decimals and their cents are shared out by
// largest remainder, so that they add up to the total exactly. The server
// stores its documents' figures by the same rule, worked out the same way.
class DocumentFigures {
public:
    class TaxRow {
    public:
        TaxModel tax{};
        qint64 amount = 0; // cents, after the client's discount; 0 for a zero rate
        qint64 base = 0;   // cents: what the rate applies to, after the client's discount

        // A zero rate: shown as its base, never as a tax.
        bool isBase() const { return !tax.useValue && tax.value == 0; }
        bool operator==(const TaxRow &) const = default;
    };

    qint64 subtotal = 0;
    qint64 discount = 0;
    QList<TaxRow> taxes{};
    qint64 total = 0;

    qint64 taxTotal() const;

    // The figures of `lines` with the client's discount percent (none: 0).
    static DocumentFigures of(const QList<OrderProductModel> &lines,
                              std::optional<double> clientDiscount);

    // What the lines add to one distinct tax's row, before the client's discount.
    class TaxSum {
    public:
        TaxModel tax{};
        double amount = 0;
        double base = 0;
    };
    // The figures from the lines' sums: the distinct taxes in order of first
    // appearance, the nets' sum, and the total as calculateOrderTotal gives it.
    static DocumentFigures fromSums(QList<TaxSum> taxes, double subtotal, double total,
                                    std::optional<double> clientDiscount);
    // Cents as the money text shows them.
    static double inUnits(qint64 cents) { return double(cents) / 100; }

    bool operator==(const DocumentFigures &) const = default;
};
