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

// A distinct tax of a document (equal by value): whether it is a tax-on-tax,
// decided once, and the sum of its row.
struct TaxGroup {
    const TaxModel *tax;    // its first appearance
    const TaxModel *recent; // the last one found equal to it
    bool onTax;
    double sum;
};

// The group of `tax`, new when no group is equal to it; ids narrow the search.
qsizetype groupOf(QVarLengthArray<TaxGroup, 8> &groups, const TaxModel &tax) {
    for (qsizetype i = 0; i < groups.size(); ++i) {
        TaxGroup &group = groups[i];
        if (group.tax->id != tax.id)
            continue;
        if (group.recent == &tax || *group.tax == tax) {
            group.recent = &tax;
            return i;
        }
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
    QVarLengthArray<TaxGroup, 8> groups;
    QVarLengthArray<qsizetype, 8> lineGroups;
    double subtotal = 0;
    double total = 0;
    double untaxed = 0; // calculateOrderTotal without ordinary taxes nor client discount
    double taxes = 0;
    double lineDiscounts = 0;
    for (const OrderProductModel &line : lines) {
        const double gross = line.price * line.quantity;
        const double net = netOf(line, line.discountPercent);
        const double taxNet = netOf(line, line.discountPercent + percent); // finalTax's
        subtotal += gross - (line.discountPercent / 100) * gross;
        lineDiscounts += (line.price * (line.discountPercent / 100)) * line.quantity;

        const QList<ProductTaxModel> &lineTaxes = taxesOf(line);
        lineGroups.clear();
        double ordinary = 0;
        double taxOrdinary = 0;
        for (const ProductTaxModel &productTax : lineTaxes) {
            const qsizetype group = groupOf(groups, productTax.tax);
            lineGroups.append(group);
            if (!groups[group].onTax) {
                ordinary += amountOf(productTax.tax, line.quantity, net);
                taxOrdinary += amountOf(productTax.tax, line.quantity, taxNet);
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
            TaxGroup &group = groups[lineGroups[i]];
            if (group.onTax) {
                onTax += amountOf(tax, line.quantity, onTaxBase);
                untaxedOnTax += amountOf(tax, line.quantity, untaxedBase);
                taxOnTax += amountOf(tax, line.quantity, taxOnTaxBase);
            }
            group.sum += rowAmountOf(tax, line.quantity, group.onTax ? onTaxBase : net);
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
