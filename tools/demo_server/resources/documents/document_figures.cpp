/*
 * Works out a document's subtotal, discount, taxes and total from its lines, and converts the
 * result to and from its stored JSON. Amounts are summed as unrounded doubles over all lines and
 * become whole cents only at the end, when the total is fixed first and the other figures are
 * fitted to it. That keeps subtotal minus discount plus the shared-out taxes equal to the total to
 * the cent, which rounding each figure alone would not.
 */
#include "resources/documents/document_figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// An absent key gives an undefined value, which the conversions used here turn into 0, false, an
// empty string or an empty object, so a line without a price counts as zero.
QJsonValue field(const QJsonObject &object, const char *key) {
    return object.value(QLatin1String(key));
}

bool isTaxOnTax(const QJsonObject &tax) {
    return field(tax, "taxOnTax").toString() == QLatin1String("TaxOnTax");
}

// With value 12, quantity 3 and base 50, a per-unit tax gives 12 * 3 = 36 and a percentage gives
// 0.12 * 50 = 6.
double amountOf(const QJsonObject &tax, double quantity, double base) {
    const double value = field(tax, "value").toDouble();
    return field(tax, "useValue").toBool() ? value * quantity : (value / 100) * base;
}

// `value` rounded to `places` decimals, half away from zero on the product.
double rounded(double value, int places) {
    const double factor = std::pow(10.0, places);
    return std::round(value * factor) / factor;
}

// One distinct tax of a document and what its lines add to its row.
struct Group {
    QJsonObject tax;
    double amount = 0;
    double base = 0;
};

// Taxes match only when their whole JSON objects are equal, so the same tax at two rates gets two
// rows. Returns an index, not a reference, because a later append may move the elements.
qsizetype groupOf(QList<Group> &groups, const QJsonObject &tax) {
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (groups.at(i).tax == tax)
            return i;
    }
    groups.append({tax});
    return groups.size() - 1;
}

// Plain division truncates towards zero; this rounds down, so -250 by 100 gives -3, not -2.
// sharedOut relies on it to keep the rest between 0 and 99 for negative parts such as the
// discount.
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
    qint64 sum = 0;
    for (const double part : parts) {
        const qint64 fine = std::llround(part * 10000);
        const qint64 cents = floorDiv(fine, 100);
        shares.append({cents, fine - cents * 100});
        sum += cents;
    }
    // Positions are sorted instead of the shares, so the result keeps the order of `parts`, which
    // the caller reads by index.
    QList<qsizetype> order(shares.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&shares](qsizetype a, qsizetype b) {
        return shares.at(a).rest > shares.at(b).rest;
    });
    const qsizetype count = order.size();
    // The modulo starts another round when more cents are missing than there are parts, as a fixed
    // total may cause. The test on count stops an empty list from dividing by zero.
    for (qsizetype i = 0; sum < total && count > 0; ++i, ++sum)
        ++shares[order.at(i % count)].cents;
    for (qsizetype i = 0; sum > total && count > 0; ++i, --sum)
        --shares[order.at(count - 1 - i % count)].cents;
    QList<qint64> cents;
    for (const Share &share : shares)
        cents.append(share.cents);
    return cents;
}

// One line of 10.00 with a 15 % tax and a client discount of 10 % sums to 11.50, less 1.15, so the
// total is 10.35. The parts are tax 1.35, subtotal 10.00 and discount -1.00, which add up to the
// same 1035 cents.
DocumentFigures figuresOf(const QJsonArray &lines, double clientDiscount,
                          const std::optional<Money> &fixedTotal) {
    const double share = clientDiscount / 100;
    QList<Group> groups;
    double subtotal = 0;
    double sum = 0;
    for (const QJsonValue &value : lines) {
        const QJsonObject line = value.toObject();
        const double quantity = field(line, "quantity").toDouble();
        const double gross = field(line, "price").toDouble() * quantity;
        const double net = gross - (field(line, "discountPercent").toDouble() / 100) * gross;
        subtotal += net;
        const QJsonArray taxes = field(field(line, "product").toObject(), "taxes").toArray();
        QList<qsizetype> groupOfTax;
        // All groups are looked up before the loops below take references into `groups`, since
        // adding one could invalidate them.
        for (const QJsonValue &entry : taxes)
            groupOfTax.append(groupOf(groups, field(entry.toObject(), "tax").toObject()));
        // Ordinary taxes need a full pass first, because a tax on tax is charged on the net plus
        // all of them: net 100 with 10 % ordinary gives a base of 110, whatever order the taxes
        // are listed in.
        double ordinary = 0;
        for (qsizetype i = 0; i < taxes.size(); ++i) {
            Group &group = groups[groupOfTax.at(i)];
            if (isTaxOnTax(group.tax))
                continue;
            const double amount = amountOf(group.tax, quantity, net);
            ordinary += amount;
            group.amount += amount;
            group.base += net;
        }
        const double onTaxBase = net + ordinary;
        double onTax = 0;
        for (qsizetype i = 0; i < taxes.size(); ++i) {
            Group &group = groups[groupOfTax.at(i)];
            if (!isTaxOnTax(group.tax))
                continue;
            const double amount = amountOf(group.tax, quantity, onTaxBase);
            onTax += amount;
            group.amount += amount;
            group.base += onTaxBase;
        }
        // Floating-point addition depends on grouping, so rearranging this can change the last
        // digits and, at a rounding edge, a cent of the total.
        sum = ((sum + net) + ordinary) + onTax;
    }
    // The client's discount comes off the taxed sum.
    sum = sum - share * sum;
    // Rounding in two steps can differ from rounding once: 0.12496 becomes 0.1250 and then 0.13,
    // where a single step would give 0.12.
    const Money total = fixedTotal.value_or(Money::fromWire(rounded(rounded(sum, 4), 2)));

    // The order affects amounts as well as display, since sharedOut favours the first of equal
    // rests. Rows with the same type name stay in order of first appearance.
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) {
        return field(field(a.tax, "type").toObject(), "name").toString() <
               field(field(b.tax, "type").toObject(), "name").toString();
    });
    DocumentFigures figures;
    QList<double> parts;
    QList<qsizetype> rowOfPart;
    for (const Group &group : std::as_const(groups)) {
        DocumentFigures::TaxRow row{
            group.tax, {}, Money::fromWire(group.base - share * group.base)};
        // Rows for which isBase holds keep the default amount and take no part in the sharing;
        // rowOfPart maps each part back to its row because the two lists can then differ in
        // length.
        if (!row.isBase()) {
            parts.append(group.amount - share * group.amount);
            rowOfPart.append(figures.taxes.size());
        }
        figures.taxes.append(row);
    }
    // Subtotal and discount go last, at the two positions after the taxes where they are read back
    // below. The discount goes in negative so that the parts add up to the total, and its sign is
    // turned again on reading.
    parts.append(subtotal);
    parts.append(-(share * subtotal));
    const QList<qint64> cents = sharedOut(parts, total.inCents());
    for (qsizetype i = 0; i < rowOfPart.size(); ++i)
        figures.taxes[rowOfPart.at(i)].amount = Money::cents(cents.at(i));
    figures.subtotal = Money::cents(cents.at(rowOfPart.size()));
    figures.discount = Money::cents(-cents.at(rowOfPart.size() + 1));
    figures.total = total;
    return figures;
}
} // namespace

QString DocumentFigures::TaxRow::typeName() const {
    return field(field(tax, "type").toObject(), "name").toString();
}

double DocumentFigures::TaxRow::value() const {
    return field(tax, "value").toDouble();
}

bool DocumentFigures::TaxRow::perUnit() const {
    return field(tax, "useValue").toBool();
}

Money DocumentFigures::taxTotal() const {
    Money sum;
    for (const TaxRow &row : taxes)
        sum += row.amount;
    return sum;
}

DocumentFigures DocumentFigures::of(const QJsonArray &lines, double clientDiscount) {
    return figuresOf(lines, clientDiscount, std::nullopt);
}

// The given total is kept as it is, and any difference from the computed parts is spread over them
// in cents.
DocumentFigures DocumentFigures::of(const QJsonArray &lines, double clientDiscount, Money total) {
    return figuresOf(lines, clientDiscount, total);
}

QJsonObject DocumentFigures::toStored() const {
    QJsonArray rows;
    for (const TaxRow &row : taxes)
        rows.append(QJsonObject{{QStringLiteral("tax"), row.tax},
                                {QStringLiteral("amount"), row.amount.toStored()},
                                {QStringLiteral("base"), row.base.toStored()}});
    return {
        {QStringLiteral("subtotal"), subtotal.toStored()},
        {QStringLiteral("discount"), discount.toStored()},
        {QStringLiteral("taxes"), rows},
        {QStringLiteral("total"), total.toStored()},
    };
}

// Gives nullopt when the document holds no "figures" object, so callers can tell missing figures
// from zero ones.
std::optional<DocumentFigures> DocumentFigures::stored(const QJsonObject &document) {
    const QJsonValue kept = field(document, "figures");
    if (!kept.isObject())
        return std::nullopt;
    const QJsonObject object = kept.toObject();
    DocumentFigures figures;
    figures.subtotal = Money::stored(object, "subtotal");
    figures.discount = Money::stored(object, "discount");
    figures.total = Money::stored(object, "total");
    for (const QJsonValue &value : field(object, "taxes").toArray()) {
        const QJsonObject row = value.toObject();
        figures.taxes.append({field(row, "tax").toObject(), Money::stored(row, "amount"),
                              Money::stored(row, "base")});
    }
    return figures;
}

// The flat keys repeat what "figures" holds, so they should be written together here; changing one
// alone would make the document disagree with itself.
void DocumentFigures::storeIn(QJsonObject &document) const {
    document.insert(QStringLiteral("figures"), toStored());
    document.insert(QStringLiteral("subtotal"), subtotal.toStored());
    document.insert(QStringLiteral("discountTotal"), discount.toStored());
    document.insert(QStringLiteral("taxTotal"), taxTotal().toStored());
    document.insert(QStringLiteral("total"), total.toStored());
}
