#include "records/shared/calculations/document_figures.h"

#include "records/shared/calculations/calc_utilities.h"
#include "records/shared/calculations/running_figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
qint64 floorDiv(qint64 value, qint64 by) {
    const qint64 quotient = value / by;
    return (value % by != 0 && (value < 0) != (by < 0)) ? quotient - 1 : quotient;
}

qint64 inCents(double amount) {
    return std::llround(amount * 100);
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
    cents.reserve(shares.size());
    for (const Share &share : shares)
        cents.append(share.cents);
    return cents;
}
} // namespace

qint64 DocumentFigures::taxTotal() const {
    qint64 sum = 0;
    for (const TaxRow &row : taxes)
        sum += row.amount;
    return sum;
}

DocumentFigures DocumentFigures::of(const QList<OrderProductModel> &lines,
                                    std::optional<double> clientDiscount) {
    return RunningFigures().of(lines, clientDiscount);
}

DocumentFigures DocumentFigures::fromSums(QList<TaxSum> taxes, double subtotal, double total,
                                          std::optional<double> clientDiscount) {
    const double share = clientDiscount.value_or(0) / 100;
    std::stable_sort(taxes.begin(), taxes.end(), [](const TaxSum &a, const TaxSum &b) {
        return a.tax.type.name < b.tax.type.name;
    });
    DocumentFigures figures;
    figures.total = inCents(CalcUtilities::roundDouble(total, 2));
    QList<double> parts;
    QList<qsizetype> rowOfPart;
    for (const TaxSum &group : std::as_const(taxes)) {
        const TaxRow row{group.tax, 0, inCents(group.base - share * group.base)};
        if (!row.isBase()) {
            parts.append(group.amount - share * group.amount);
            rowOfPart.append(figures.taxes.size());
        }
        figures.taxes.append(row);
    }
    parts.append(subtotal);
    parts.append(-(share * subtotal));
    const QList<qint64> cents = sharedOut(parts, figures.total);
    for (qsizetype i = 0; i < rowOfPart.size(); ++i)
        figures.taxes[rowOfPart.at(i)].amount = cents.at(i);
    figures.subtotal = cents.at(rowOfPart.size());
    figures.discount = -cents.at(rowOfPart.size() + 1);
    return figures;
}
