#include "records/shared/calculations/document_figures.h"

#include "records/catalog/product_model.h"
#include "records/catalog/product_tax_model.h"
#include "records/orders/order_product_model.h"
#include "records/shared/calculations/ecuadorian_calculations.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
bool isTaxOnTax(const TaxModel &tax) {
    return tax.taxOnTax == QLatin1String("TaxOnTax");
}

double amountOf(const TaxModel &tax, double quantity, double base) {
    return tax.useValue ? tax.value * quantity : (tax.value / 100) * base;
}

// One distinct tax of a document and what its lines add to its row.
struct Group {
    TaxModel tax;
    double amount = 0;
    double base = 0;
};

qsizetype groupOf(QList<Group> &groups, const TaxModel &tax) {
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (groups.at(i).tax == tax)
            return i;
    }
    groups.append({tax});
    return groups.size() - 1;
}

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
    static const QList<ProductTaxModel> none;
    const double share = clientDiscount.value_or(0) / 100;
    QList<Group> groups;
    QList<qsizetype> groupOfTax;
    double subtotal = 0;
    for (const OrderProductModel &line : lines) {
        const double quantity = line.quantity;
        const double gross = line.price * quantity;
        const double net = gross - (line.discountPercent / 100) * gross;
        subtotal += net;
        const QList<ProductTaxModel> &taxes = line.product.taxes ? *line.product.taxes : none;
        groupOfTax.clear();
        for (const ProductTaxModel &entry : taxes)
            groupOfTax.append(groupOf(groups, entry.tax));
        // Ordinary taxes on the net, then taxes-on-taxes on the net and those.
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
        for (qsizetype i = 0; i < taxes.size(); ++i) {
            Group &group = groups[groupOfTax.at(i)];
            if (!isTaxOnTax(group.tax))
                continue;
            group.amount += amountOf(group.tax, quantity, onTaxBase);
            group.base += onTaxBase;
        }
    }
    const double total = EcuadorianCalculations().calculateOrderTotal(lines, clientDiscount);

    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) {
        return a.tax.type.name < b.tax.type.name;
    });
    DocumentFigures figures;
    figures.total = inCents(CalcUtilities::roundDouble(total, 2));
    QList<double> parts;
    QList<qsizetype> rowOfPart;
    for (const Group &group : std::as_const(groups)) {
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
