#pragma once

#include "contract/catalog/tax_model.h"

#include <QList>
#include <QStringList>

#include <optional>

class OrderProductModel;
namespace money_rule {
struct Figures;
struct Line;
} // namespace money_rule

// What a sales document shows of its amounts, in cents, each figure a part of
// the total it shows: Subtotal - Discount + the tax rows = Total, to the cent.
// Worked out by the money rule the server stores its documents' figures by
// (contract/money/money_rule.h), over the lines' quantity, price,
// discountPercent and their product's taxes:
//
// - Subtotal: the lines' net amounts (after their own discounts, which the
//   lines show).
// - Discount: the client's discount percent of the subtotal.
// - One row per distinct tax (equal by value), ordered by the name of its
//   type: what it yields over the lines, less the client's discount. A zero
//   rate yields nothing and is shown as the base it applies to, never as a tax.
// - Total: the lines' nets and taxes, less the client's discount of that sum.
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
    // A line's amount as its row shows it: its net, after its own discount.
    static double lineNet(const OrderProductModel &line);
    // Cents as the money text shows them.
    static double inUnits(qint64 cents);

    bool operator==(const DocumentFigures &) const = default;
};

// The distinct taxes of a document's lines, equal by value, numbered in the
// order they are first met: the groups the money rule sums by.
class DocumentTaxes {
public:
    // The money rule's line of `line`, its taxes numbered here.
    money_rule::Line lineOf(const OrderProductModel &line);
    // Each tax's label, by number: the name of its type.
    QStringList labels() const;
    // The figures the rule worked out, as the panels show them.
    DocumentFigures shown(const money_rule::Figures &figures) const;

private:
    int numberOf(const TaxModel &tax);

    QList<TaxModel> _taxes;
};
