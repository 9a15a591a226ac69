#pragma once

#include <QList>
#include <QStringList>

#include <optional>

// The one rule that turns a sales document's lines, taxes and client discount
// into the figures every panel, paper and stored document shows: the client's
// editors, views, customer display and payments, and the server when it
// writes a document. Both programs turn their own records into these plain
// values; the results are the same to the last bit wherever they are worked
// out.
//
// Figures: Subtotal - client Discount + one row per distinct tax after that
// discount = Total, in cents, each part a share of the total by largest
// remainder.
namespace money_rule {

// A tax as a line lists it: a percentage of the line's net amount or, with
// `perUnit`, an amount per unit; one `onTax` is taken on the net plus the
// line's ordinary taxes. `group`: which of the document's distinct taxes it
// is (equal taxes share one), numbered by the caller from 0.
struct Tax {
    int group = 0;
    double value = 0;
    bool perUnit = false;
    bool onTax = false;

    // A zero rate yields nothing: its row shows the base it applies to.
    bool isBase() const { return !perUnit && value == 0; }
    bool operator==(const Tax &) const = default;
};

// `quantity` units at `price`, less `discountPercent` of that.
struct Line {
    double quantity = 0;
    double price = 0;
    double discountPercent = 0;
    QList<Tax> taxes; // as the line lists them

    bool operator==(const Line &) const = default;
};

// What one tax of a line charges, and on what.
struct Charge {
    Tax tax;
    double amount = 0;
    double base = 0;
};

// What a line adds to its document, before the client's discount.
struct LineAmounts {
    double net = 0;        // after the line's own discount
    double discount = 0;   // what the line's own discount takes off its gross amount
    double ordinary = 0;   // its ordinary taxes
    double onTax = 0;      // its taxes on taxes
    QList<Charge> charges; // one per tax, as the line lists them

    // The net with its taxes.
    double total() const { return (net + ordinary) + onTax; }
    double taxes() const { return ordinary + onTax; }
};

// One distinct tax's row of a document.
struct TaxFigure {
    int group = 0;
    qint64 amount = 0; // cents, after the client's discount; 0 for a zero rate
    qint64 base = 0;   // cents: what the rate applies to, after the client's discount
    bool isBase = false;

    bool operator==(const TaxFigure &) const = default;
};

struct Figures {
    qint64 subtotal = 0;
    qint64 discount = 0;
    QList<TaxFigure> taxes; // ordered by their labels, then by first appearance
    qint64 total = 0;

    qint64 taxTotal() const;
    bool operator==(const Figures &) const = default;
};

// `quantity` units at `price` less `discountPercent` of that: a line's net.
double net(double quantity, double price, double discountPercent);
// The line's amounts. Sums run in the order the line lists its taxes.
LineAmounts lineAmounts(const Line &line);

// The figures of lines worked out by lineAmounts, with `clientDiscount`
// percent off (0: none). `labels`: each distinct tax's label, by group, that
// orders the rows. `total`: a total kept from before, over which the parts
// are shared out instead of the lines' own.
Figures figures(const QList<LineAmounts> &lines, const QStringList &labels, double clientDiscount,
                std::optional<qint64> total = std::nullopt);
Figures figures(const QList<Line> &lines, const QStringList &labels, double clientDiscount,
                std::optional<qint64> total = std::nullopt);

// `value` to `places` decimals, half away from zero on value × 10^places, with
// no decimal correction (2.675 gives 2.68, 1.005 gives 1.0). NaN and
// infinities pass through, as does a value too large to have decimals left.
double rounded(double value, int places);
// An amount of money in whole cents, rounded half away from zero.
qint64 cents(double amount);
// Whole cents as the amount the wire and the money texts carry.
inline double inUnits(qint64 cents) {
    return double(cents) / 100;
}

} // namespace money_rule
