/*
 * Turns lines into a document's figures in two stages: lineAmounts works out each line's net,
 * discount and taxes in doubles, then figures adds them up, takes off the client's discount, fixes
 * the total in cents and has sharedOut split it over the rows. That way the rows add up to the
 * total exactly. The order of the additions is part of the result, since doubles summed in another
 * order can differ in their last bits.
 */
#include "contract/money/money_rule.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace money_rule {

namespace {
// C++ division drops the fraction towards zero; this one goes down, so the rest in sharedOut stays
// between 0 and 99 even for a negative part. -123456 by 100 gives -1235 with a rest of 44, not
// -1234 with -56.
qint64 floorDiv(qint64 value, qint64 by) {
    const qint64 quotient = value / by;
    return (value % by != 0 && (value < 0) != (by < 0)) ? quotient - 1 : quotient;
}

// The parts in whole cents adding up to `total`: each part to four decimals,
// its cents rounded down, and the cents missing given one by one to the parts
// with the largest rest (the first of equal ones), taken back from the
// smallest when there are too many.
QList<qint64> sharedOut(const QList<double> &parts, qint64 total) {
    struct Share {
        qint64 cents;
        qint64 rest;
    };
    QList<Share> shares;
    shares.reserve(parts.size());
    qint64 sum = 0;
    for (const double part : parts) {
        const qint64 fine = std::llround(part * 10000);
        const qint64 whole = floorDiv(fine, 100);
        shares.append({whole, fine - whole * 100});
        sum += whole;
    }
    QList<qsizetype> order(shares.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&shares](qsizetype a, qsizetype b) {
        return shares.at(a).rest > shares.at(b).rest;
    });
    // Parts of 10.005 and 1.2006 give 1000 and 120 cents with rests of 50 and 6; for a total of
    // 1121 the missing cent goes to the first, making 1001 and 120. The modulo goes round again
    // when a kept total is further off than there are parts, and the check on count keeps an empty
    // list from dividing by zero.
    const qsizetype count = order.size();
    for (qsizetype i = 0; sum < total && count > 0; ++i, ++sum)
        ++shares[order.at(i % count)].cents;
    for (qsizetype i = 0; sum > total && count > 0; ++i, --sum)
        --shares[order.at(count - 1 - i % count)].cents;
    QList<qint64> result;
    result.reserve(shares.size());
    for (const Share &share : shares)
        result.append(share.cents);
    return result;
}

double amountOf(const Tax &tax, double quantity, double base) {
    return tax.perUnit ? tax.value * quantity : (tax.value / 100) * base;
}

// What one distinct tax's lines add to its row.
struct GroupSum {
    Tax tax;
    double amount = 0;
    double base = 0;
};
} // namespace

qint64 Figures::taxTotal() const {
    qint64 sum = 0;
    for (const TaxFigure &row : taxes)
        sum += row.amount;
    return sum;
}

double rounded(double value, int places) {
    static constexpr double exactPowers[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    const double factor = places >= 0 && places <= 4 ? exactPowers[places] : std::pow(10.0, places);
    const double scaled = value * factor;
    // A finite value whose scaling overflows is handed back as it is, since infinity divided by
    // the factor would lose it.
    if (!std::isfinite(scaled) && std::isfinite(value))
        return value;
    return std::round(scaled) / factor;
}

qint64 cents(double amount) {
    return std::llround(amount * 100);
}

double net(double quantity, double price, double discountPercent) {
    const double gross = price * quantity;
    return gross - (discountPercent / 100) * gross;
}

LineAmounts lineAmounts(const Line &line) {
    LineAmounts amounts;
    const double quantity = line.quantity;
    amounts.net = net(quantity, line.price, line.discountPercent);
    amounts.discount = line.price * quantity - amounts.net;
    // Sized up front because two passes fill it by index, which keeps each charge in its tax's
    // place.
    amounts.charges.resize(line.taxes.size());
    // Ordinary taxes on the net, then taxes on taxes on the net plus those;
    // each sum in the order the line lists them.
    for (qsizetype i = 0; i < line.taxes.size(); ++i) {
        const Tax &tax = line.taxes.at(i);
        if (tax.onTax)
            continue;
        const double amount = amountOf(tax, quantity, amounts.net);
        amounts.ordinary += amount;
        amounts.charges[i] = {tax, amount, amounts.net};
    }
    // Two units at 10 less 10% make a net of 18; an ordinary 10% tax adds 1.8, so a 5% tax on
    // taxes is taken on 19.8 and adds 0.99.
    const double onTaxBase = amounts.net + amounts.ordinary;
    for (qsizetype i = 0; i < line.taxes.size(); ++i) {
        const Tax &tax = line.taxes.at(i);
        if (!tax.onTax)
            continue;
        const double amount = amountOf(tax, quantity, onTaxBase);
        amounts.onTax += amount;
        amounts.charges[i] = {tax, amount, onTaxBase};
    }
    return amounts;
}

Figures figures(const QList<LineAmounts> &lines, const QStringList &labels, double clientDiscount,
                std::optional<qint64> total) {
    // The sums in line order; the distinct taxes in order of first appearance.
    QList<GroupSum> groups;
    QList<qsizetype> rowOfGroup(labels.size(), -1);
    double subtotal = 0;
    double sum = 0;
    for (const LineAmounts &line : lines) {
        subtotal += line.net;
        for (const Charge &charge : line.charges) {
            const int group = charge.tax.group;
            // The group indexes this list, so it must not be negative. One beyond the labels gets
            // a slot here and later sorts under an empty label, ahead of the named ones. The
            // resize has to come before the reference below is taken.
            if (group >= rowOfGroup.size())
                rowOfGroup.resize(group + 1, -1);
            qsizetype &row = rowOfGroup[group];
            if (row < 0) {
                row = groups.size();
                groups.append({charge.tax});
            }
            groups[row].amount += charge.amount;
            groups[row].base += charge.base;
        }
        sum = ((sum + line.net) + line.ordinary) + line.onTax;
    }
    // The client's discount comes off the taxed sum, then off each part.
    const double share = clientDiscount / 100;
    sum = sum - share * sum;

    const auto labelOf = [&labels](const GroupSum &group) {
        return group.tax.group < labels.size() ? labels.at(group.tax.group) : QString();
    };
    std::stable_sort(groups.begin(), groups.end(),
                     [&](const GroupSum &a, const GroupSum &b) { return labelOf(a) < labelOf(b); });
    Figures figures;
    // Rounding to four places first lifts a sum that lies a hair under a half: 2.67499999 becomes
    // 2.675 and then 2.68, where two places at once would give 2.67.
    figures.total = total.value_or(cents(rounded(rounded(sum, 4), 2)));
    QList<double> parts;
    QList<qsizetype> rowOfPart;
    for (const GroupSum &group : std::as_const(groups)) {
        const TaxFigure row{group.tax.group, 0, cents(group.base - share * group.base),
                            group.tax.isBase()};
        // A zero-rate row stays out of the sharing, or it could be handed a stray cent.
        if (!row.isBase) {
            parts.append(group.amount - share * group.amount);
            rowOfPart.append(figures.taxes.size());
        }
        figures.taxes.append(row);
    }
    // The subtotal and the negated discount go last, where the reads below expect them, right
    // after the tax parts. A net of 100 with a 12% tax and a 10% client discount gives parts of
    // 10.8, 100 and -10, which make 100.8.
    parts.append(subtotal);
    parts.append(-(share * subtotal));
    const QList<qint64> shared = sharedOut(parts, figures.total);
    for (qsizetype i = 0; i < rowOfPart.size(); ++i)
        figures.taxes[rowOfPart.at(i)].amount = shared.at(i);
    figures.subtotal = shared.at(rowOfPart.size());
    figures.discount = -shared.at(rowOfPart.size() + 1);
    return figures;
}

Figures figures(const QList<Line> &lines, const QStringList &labels, double clientDiscount,
                std::optional<qint64> total) {
    QList<LineAmounts> amounts;
    amounts.reserve(lines.size());
    for (const Line &line : lines)
        amounts.append(lineAmounts(line));
    return figures(amounts, labels, clientDiscount, total);
}

} // namespace money_rule
