#include "domain/utilities/calculations/ecuador/ecuadorian_calculations.h"

#include "domain/models/orders/order_product_model.h"
#include "domain/models/products/product_model.h"
#include "domain/models/products/product_tax_model.h"
#include "domain/models/taxes/tax_model.h"
#include "domain/utilities/calculations/amount_panel.h"

#include <QVarLengthArray>

namespace {

// Exactly this text, in this case; anything else is an ordinary tax.
bool isTaxOnTax(const TaxModel &tax) {
    return tax.taxOnTax == QLatin1String("TaxOnTax");
}

// No tax list: no taxes.
const QList<ProductTaxModel> &taxesOf(const OrderProductModel &line) {
    static const QList<ProductTaxModel> none;
    return line.product.taxes ? *line.product.taxes : none;
}

// gross − (d / 100) × gross, in that order.
double netOf(const OrderProductModel &line, double discountPercent) {
    const double gross = line.price * line.quantity;
    return gross - (discountPercent / 100) * gross;
}

double amountOf(const TaxModel &tax, double quantity, double base) {
    return tax.useValue ? tax.value * quantity : (tax.value / 100) * base;
}

double ordinaryTotal(const QList<ProductTaxModel> &taxes, double quantity, double net) {
    double sum = 0;
    for (const ProductTaxModel &productTax : taxes) {
        if (!isTaxOnTax(productTax.tax))
            sum += amountOf(productTax.tax, quantity, net);
    }
    return sum;
}

double taxOnTaxTotal(const QList<ProductTaxModel> &taxes, double quantity, double base) {
    double sum = 0;
    for (const ProductTaxModel &productTax : taxes) {
        if (isTaxOnTax(productTax.tax))
            sum += amountOf(productTax.tax, quantity, base);
    }
    return sum;
}

// What one equal tax of a line adds to its row: the amount, or for a zero rate the
// base itself.
double rowAmountOf(const TaxModel &tax, double quantity, double base) {
    if (tax.useValue)
        return quantity * tax.value;
    return tax.value != 0 ? (tax.value / 100) * base : base;
}

// Equal texts: copies of one text share their characters, which then need no
// reading.
Q_ALWAYS_INLINE bool sameText(const QString &a, const QString &b) {
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}
Q_ALWAYS_INLINE bool sameText(const std::optional<QString> &a, const std::optional<QString> &b) {
    return a.has_value() == b.has_value() && (!a || sameText(*a, *b));
}

// TaxModel's == field by field, with the texts compared as above: the taxes of a
// document's lines are mostly copies of a few records.
Q_ALWAYS_INLINE bool sameTax(const TaxModel &a, const TaxModel &b) {
    // A new field of either record must be compared here too.
    static_assert(sizeof(ParameterModel) == 4 * 2 + sizeof(QString) * 3 +
                                                sizeof(std::optional<double>) +
                                                sizeof(std::optional<QString>));
    static_assert(sizeof(TaxModel) == 8 + sizeof(ParameterModel) + 8 + 8 +
                                          sizeof(std::optional<int>) + sizeof(QString) + 8);
    const ParameterModel &p = a.type;
    const ParameterModel &q = b.type;
    return a.id == b.id && p.id == q.id && p.companyId == q.companyId && sameText(p.code, q.code) &&
           sameText(p.name, q.name) && sameText(p.type, q.type) && p.value == q.value &&
           sameText(p.valueStr, q.valueStr) && a.value == b.value && a.taxCode == b.taxCode &&
           a.percentCode == b.percentCode && sameText(a.taxOnTax, b.taxOnTax) &&
           a.useValue == b.useValue;
}

// A distinct tax of a document (equal by value): whether it is a tax-on-tax,
// decided once, and the sum of its row.
struct TaxGroup {
    const TaxModel *tax;    // its first appearance
    const TaxModel *recent; // the last one found equal to it
    bool onTax;
    double sum;
};

using TaxGroups = QVarLengthArray<TaxGroup, 8>;

bool isOf(TaxGroup &group, const TaxModel &tax) {
    if (group.tax->id != tax.id)
        return false;
    if (group.recent != &tax && !sameTax(*group.tax, tax))
        return false;
    group.recent = &tax;
    return true;
}

// The group of `tax`, new when no group is equal to it. Lines mostly list their
// taxes in the same order, so the group of the tax in the same place on the line
// before (`hint`) is tried first; ids narrow the search.
qsizetype groupOf(TaxGroups &groups, const TaxModel &tax, qsizetype hint) {
    if (hint < groups.size() && isOf(groups[hint], tax))
        return hint;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (i != hint && isOf(groups[i], tax))
            return i;
    }
    groups.append({&tax, &tax, isTaxOnTax(tax), 0});
    return groups.size() - 1;
}

} // namespace

double EcuadorianCalculations::calculateSubtotal(const QList<OrderProductModel> &lines) const {
    double sum = 0;
    for (const OrderProductModel &line : lines) {
        const double gross = line.price * line.quantity;
        sum += gross - (line.discountPercent / 100) * gross;
    }
    return sum;
}

double EcuadorianCalculations::calculateOrderTotal(const QList<OrderProductModel> &lines,
                                                   std::optional<double> clientDiscount,
                                                   bool withOrdinaryTaxes) const {
    double sum = 0;
    for (const OrderProductModel &line : lines) {
        const QList<ProductTaxModel> &taxes = taxesOf(line);
        const double net = netOf(line, line.discountPercent);
        const double ordinary = withOrdinaryTaxes ? ordinaryTotal(taxes, line.quantity, net) : 0;
        const double onTax = taxOnTaxTotal(taxes, line.quantity, net + ordinary);
        sum = ((sum + net) + ordinary) + onTax;
    }
    // The client discount comes off the taxed sum.
    if (clientDiscount)
        sum = sum - (*clientDiscount / 100) * sum;
    return roundDouble(sum, 4);
}

double EcuadorianCalculations::finalTax(const QList<OrderProductModel> &lines,
                                        std::optional<double> extraDiscount) const {
    const double extra = extraDiscount.value_or(0);
    double sum = 0;
    for (const OrderProductModel &line : lines) {
        const QList<ProductTaxModel> &taxes = taxesOf(line);
        const double net = netOf(line, line.discountPercent + extra);
        const double ordinary = ordinaryTotal(taxes, line.quantity, net);
        const double onTax = taxOnTaxTotal(taxes, line.quantity, net + ordinary);
        sum = (sum + ordinary) + onTax;
    }
    return roundDouble(sum, 3);
}

double EcuadorianCalculations::finalDiscount(const QList<OrderProductModel> &lines,
                                             double clientDiscount) const {
    double lineDiscounts = 0;
    for (const OrderProductModel &line : lines)
        lineDiscounts += (line.price * (line.discountPercent / 100)) * line.quantity;
    const double share = clientDiscount / 100;
    const double discount = lineDiscounts + lineDiscounts * share;
    if (discount > 0)
        return roundDouble(discount, 3);
    // No line discount: the client discount of the nets and their tax-on-tax amounts.
    const double untaxed = calculateOrderTotal(lines, std::nullopt, false);
    return roundDouble(lineDiscounts * share + untaxed * share, 3);
}

double EcuadorianCalculations::calculateProductsBaseRate(const QList<OrderProductModel> &lines,
                                                         const TaxModel &tax) const {
    const bool onTax = isTaxOnTax(tax);
    double sum = 0;
    for (const OrderProductModel &line : lines) {
        const QList<ProductTaxModel> &taxes = taxesOf(line);
        std::optional<double> base; // worked out only for the lines that carry the tax
        for (const ProductTaxModel &productTax : taxes) {
            if (productTax.tax != tax)
                continue;
            if (!base) {
                const double net = netOf(line, line.discountPercent);
                // A tax-on-tax is taken on the net plus the line's ordinary taxes, to
                // which an ordinary zero rate adds nothing.
                base = onTax ? net + ordinaryTotal(taxes, line.quantity, net) : net;
            }
            sum += rowAmountOf(productTax.tax, line.quantity, *base);
        }
    }
    return roundDouble(sum, 3);
}

AmountPanel EcuadorianCalculations::amountPanel(const QList<OrderProductModel> &lines,
                                                std::optional<double> clientDiscount) const {
    // Each sum below repeats its figure's own operations in their order (see the
    // functions above); only the loops are shared.
    const double percent = clientDiscount.value_or(0);
    TaxGroups groups;
    // Each tax of the line: its group (kept as the next lines' hint), its rate
    // (value / 100, divided once) and, for an ordinary tax, its amount on the net.
    struct LineTax {
        qsizetype group;
        double rate;
        double amount;
    };
    QVarLengthArray<LineTax, 8> lineTax;
    double subtotal = 0;
    double total = 0;
    double untaxed = 0; // calculateOrderTotal without ordinary taxes nor client discount
    double taxes = 0;
    double lineDiscounts = 0;
    for (const OrderProductModel &line : lines) {
        const double quantity = line.quantity;
        const double gross = line.price * quantity;
        const double lineShare = line.discountPercent / 100;
        const double net = gross - lineShare * gross;
        const double taxNet = netOf(line, line.discountPercent + percent); // finalTax's
        subtotal += net;
        lineDiscounts += (line.price * lineShare) * quantity;

        const QList<ProductTaxModel> &lineTaxes = taxesOf(line);
        if (lineTax.size() < lineTaxes.size())
            lineTax.resize(lineTaxes.size(), {groups.size(), 0, 0});
        double ordinary = 0;
        double taxOrdinary = 0;
        for (qsizetype i = 0; i < lineTaxes.size(); ++i) {
            const TaxModel &tax = lineTaxes[i].tax;
            LineTax &t = lineTax[i];
            t.group = groupOf(groups, tax, t.group);
            t.rate = tax.value / 100;
            if (!groups[t.group].onTax) {
                // amountOf on the net and on finalTax's net
                t.amount = tax.useValue ? tax.value * quantity : t.rate * net;
                ordinary += t.amount;
                taxOrdinary += tax.useValue ? tax.value * quantity : t.rate * taxNet;
            }
        }
        const double onTaxBase = net + ordinary;
        const double untaxedBase = net + 0.0;
        const double taxOnTaxBase = taxNet + taxOrdinary;
        double onTax = 0;
        double untaxedOnTax = 0;
        double taxOnTax = 0;
        for (qsizetype i = 0; i < lineTaxes.size(); ++i) {
            const TaxModel &tax = lineTaxes[i].tax;
            const LineTax &t = lineTax[i];
            TaxGroup &group = groups[t.group];
            double amount = t.amount;
            if (group.onTax) {
                amount = tax.useValue ? tax.value * quantity : t.rate * onTaxBase;
                onTax += amount;
                untaxedOnTax += tax.useValue ? tax.value * quantity : t.rate * untaxedBase;
                taxOnTax += tax.useValue ? tax.value * quantity : t.rate * taxOnTaxBase;
            }
            // rowAmountOf: the amount, or for a zero rate its base
            const bool zeroRate = !tax.useValue && tax.value == 0;
            group.sum += zeroRate ? (group.onTax ? onTaxBase : net) : amount;
        }
        total = ((total + net) + ordinary) + onTax;
        untaxed = ((untaxed + net) + 0.0) + untaxedOnTax;
        taxes = (taxes + taxOrdinary) + taxOnTax;
    }
    total = total - (percent / 100) * total;

    AmountPanel panel;
    panel.subtotal = subtotal;
    panel.total = roundDouble(total, 4);
    panel.taxTotal = roundDouble(taxes, 3);
    const double share = percent / 100;
    const double discount = lineDiscounts + lineDiscounts * share;
    panel.discount = discount > 0
                         ? roundDouble(discount, 3)
                         : roundDouble(lineDiscounts * share + roundDouble(untaxed, 4) * share, 3);
    panel.taxes.reserve(groups.size());
    for (const TaxGroup &group : groups)
        panel.taxes.append({*group.tax, roundDouble(group.sum, 3)});
    return panel;
}
