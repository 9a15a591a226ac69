#include "store/document_figures.h"

#include "store/rows/document_row.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// `value` rounded to `places` decimals, half away from zero on the product.
double rounded(double value, int places) {
    const double factor = std::pow(10.0, places);
    return std::round(value * factor) / factor;
}

// One distinct tax of a document and what its lines add to its row.
struct Group {
    TaxRow tax;
    double amount = 0;
    double base = 0;
};

qsizetype groupOf(QList<Group> &groups, const QJsonObject &tax) {
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (groups.at(i).tax.json() == tax)
            return i;
    }
    groups.append({tax});
    return groups.size() - 1;
}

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
    QList<qsizetype> order(shares.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&shares](qsizetype a, qsizetype b) {
        return shares.at(a).rest > shares.at(b).rest;
    });
    const qsizetype count = order.size();
    for (qsizetype i = 0; sum < total && count > 0; ++i, ++sum)
        ++shares[order.at(i % count)].cents;
    for (qsizetype i = 0; sum > total && count > 0; ++i, --sum)
        --shares[order.at(count - 1 - i % count)].cents;
    QList<qint64> cents;
    for (const Share &share : shares)
        cents.append(share.cents);
    return cents;
}

// What a document's lines add up to before the client's discount: their net
// amounts, their taxed sum and what each distinct tax charges and on what.
struct Sums {
    QList<Group> groups;
    double subtotal = 0;
    double sum = 0;
};

// Charges the taxes of one kind (on the net amount, or on the net amount and
// the other taxes) among a line's `taxes` (indexes of `groups`) on `base`.
double charge(QList<Group> &groups, const QList<qsizetype> &taxes, bool taxOnTax, double quantity,
              double base) {
    double charged = 0;
    for (const qsizetype index : taxes) {
        Group &group = groups[index];
        if (group.tax.isTaxOnTax() != taxOnTax)
            continue;
        const double amount = group.tax.amountOn(quantity, base);
        charged += amount;
        group.amount += amount;
        group.base += base;
    }
    return charged;
}

void addLine(Sums &sums, const DocumentLineRow &line) {
    const double quantity = line.quantity();
    const double gross = line.price() * quantity;
    const double net = gross - (line.discountPercent() / 100) * gross;
    sums.subtotal += net;
    QList<qsizetype> taxes;
    for (const QJsonValue &entry : line.taxes())
        taxes.append(groupOf(sums.groups, TaxRow(entry.toObject()).record()));
    const double ordinary = charge(sums.groups, taxes, false, quantity, net);
    const double onTax = charge(sums.groups, taxes, true, quantity, net + ordinary);
    sums.sum = ((sums.sum + net) + ordinary) + onTax;
}

DocumentFigures figuresOf(const QJsonArray &lines, double clientDiscount,
                          const std::optional<Money> &fixedTotal) {
    const double share = clientDiscount / 100;
    Sums sums;
    for (const QJsonValue &value : lines)
        addLine(sums, value.toObject());
    QList<Group> &groups = sums.groups;
    const double subtotal = sums.subtotal;
    double sum = sums.sum;
    // The client's discount comes off the taxed sum.
    sum = sum - share * sum;
    const Money total = fixedTotal.value_or(Money::fromWire(rounded(rounded(sum, 4), 2)));

    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) {
        return a.tax.typeName() < b.tax.typeName();
    });
    DocumentFigures figures;
    QList<double> parts;
    QList<qsizetype> rowOfPart;
    for (const Group &group : std::as_const(groups)) {
        DocumentFigures::TaxFigure row{
            group.tax, {}, Money::fromWire(group.base - share * group.base)};
        if (!row.isBase()) {
            parts.append(group.amount - share * group.amount);
            rowOfPart.append(figures.taxes.size());
        }
        figures.taxes.append(row);
    }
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

Money DocumentFigures::taxTotal() const {
    Money sum;
    for (const TaxFigure &row : taxes)
        sum += row.amount;
    return sum;
}

DocumentFigures DocumentFigures::of(const QJsonArray &lines, double clientDiscount) {
    return figuresOf(lines, clientDiscount, std::nullopt);
}

DocumentFigures DocumentFigures::of(const QJsonArray &lines, double clientDiscount, Money total) {
    return figuresOf(lines, clientDiscount, total);
}

QJsonObject DocumentFigures::toStored() const {
    QJsonArray rows;
    for (const TaxFigure &row : taxes)
        rows.append(QJsonObject{{QStringLiteral("tax"), row.tax.json()},
                                {QStringLiteral("amount"), row.amount.toStored()},
                                {QStringLiteral("base"), row.base.toStored()}});
    return {
        {QStringLiteral("subtotal"), subtotal.toStored()},
        {QStringLiteral("discount"), discount.toStored()},
        {QStringLiteral("taxes"), rows},
        {QStringLiteral("total"), total.toStored()},
    };
}

std::optional<DocumentFigures> DocumentFigures::stored(const QJsonObject &document) {
    const StoredRow row = document;
    if (!row.value("figures").isObject())
        return std::nullopt;
    const QJsonObject object = row.object("figures");
    DocumentFigures figures;
    figures.subtotal = Money::stored(object, "subtotal");
    figures.discount = Money::stored(object, "discount");
    figures.total = Money::stored(object, "total");
    for (const QJsonValue &value : StoredRow(object).list("taxes")) {
        const StoredRow kept = value.toObject();
        figures.taxes.append(
            {TaxRow(kept.object("tax")), kept.amount("amount"), kept.amount("base")});
    }
    return figures;
}

DocumentFigures DocumentFigures::ofDocument(const QJsonObject &document) {
    if (const auto kept = stored(document))
        return *kept;
    const DocumentRow row = document;
    return of(row.products(), StoredRow(row.client()).number("discount"), row.total());
}

void DocumentFigures::storeIn(QJsonObject &document) const {
    document.insert(QStringLiteral("figures"), toStored());
    document.insert(QStringLiteral("subtotal"), subtotal.toStored());
    document.insert(QStringLiteral("discountTotal"), discount.toStored());
    document.insert(QStringLiteral("taxTotal"), taxTotal().toStored());
    document.insert(QStringLiteral("total"), total.toStored());
}
