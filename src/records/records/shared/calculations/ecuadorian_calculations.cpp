#include "records/shared/calculations/ecuadorian_calculations.h"

#include "records/catalog/product_model.h"
#include "records/catalog/product_tax_model.h"
#include "records/catalog/tax_model.h"
#include "records/orders/order_product_model.h"
#include "records/shared/calculations/amount_panel.h"

#include <QVarLengthArray>

#include <array>
#include <cstdint>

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

// The same characters: copies of one text share them.
Q_ALWAYS_INLINE bool sameData(const QString &a, const QString &b) {
    return a.constBegin() == b.constBegin() && a.size() == b.size();
}
Q_ALWAYS_INLINE bool sameData(const std::optional<QString> &a, const std::optional<QString> &b) {
    return a.has_value() == b.has_value() && (!a || sameData(*a, *b));
}

// Out of the loops' way: rarely needed, and inlined it slows them down.
Q_NEVER_INLINE bool equalTaxes(const TaxModel &a, const TaxModel &b) {
    return a == b;
}

// TaxModel's ==. The taxes of a document's lines are mostly copies of a few
// records, whose texts share their characters: that is tried first, and the
// texts are read only when it fails.
Q_ALWAYS_INLINE bool sameTax(const TaxModel &a, const TaxModel &b) {
    // A new field of either record must be compared here too.
    static_assert(sizeof(ParameterModel) == 4 * 2 + sizeof(QString) * 3 +
                                                sizeof(std::optional<double>) +
                                                sizeof(std::optional<QString>));
    static_assert(sizeof(TaxModel) == 8 + sizeof(ParameterModel) + 8 + 8 +
                                          sizeof(std::optional<int>) + sizeof(QString) + 8);
    const ParameterModel &p = a.type;
    const ParameterModel &q = b.type;
    const bool copies = a.id == b.id && p.id == q.id && p.companyId == q.companyId &&
                        sameData(p.code, q.code) && sameData(p.name, q.name) &&
                        sameData(p.type, q.type) && p.value == q.value &&
                        sameData(p.valueStr, q.valueStr) && a.value == b.value &&
                        a.taxCode == b.taxCode && a.percentCode == b.percentCode &&
                        sameData(a.taxOnTax, b.taxOnTax) && a.useValue == b.useValue;
    return copies || equalTaxes(a, b);
}

// A distinct tax of a document (equal by value) and what every line reads of it,
// decided once: whether it is a tax-on-tax, its rate (value / 100) and whether
// its row shows a base instead of an amount. Equal taxes have equal values, so
// their rates are one division.
struct TaxGroup {
    const TaxModel *tax; // its first appearance
    int id;
    bool onTax;
    bool useValue;
    bool zeroRate;
    double value;
    double rate;
    double sum; // of its row
};

// The distinct taxes of a document, in order of first appearance.
class TaxGroups {
public:
    TaxGroups() { _byId.fill(-1); }

    // The group of `tax`, new when no group is equal to it. The group last found
    // for the same id is tried first: a document has few taxes, mostly with ids
    // of their own, and asking for it needs no search whose end depends on the
    // line, which the processor cannot foresee.
    qsizetype groupOf(const TaxModel &tax) {
        std::int32_t &last = _byId[std::size_t(tax.id) % _byId.size()];
        if (last >= 0 && _groups[last].id == tax.id && sameTax(*_groups[last].tax, tax))
            return last;
        for (qsizetype i = 0; i < _groups.size(); ++i) {
            if (i != last && _groups[i].id == tax.id && sameTax(*_groups[i].tax, tax)) {
                last = std::int32_t(i);
                return i;
            }
        }
        const bool zeroRate = !tax.useValue && tax.value == 0;
        _groups.append(
            {&tax, tax.id, isTaxOnTax(tax), tax.useValue, zeroRate, tax.value, tax.value / 100, 0});
        last = std::int32_t(_groups.size() - 1);
        return last;
    }

    TaxGroup &operator[](qsizetype index) { return _groups[index]; }
    const QVarLengthArray<TaxGroup, 8> &all() const { return _groups; }

private:
    QVarLengthArray<TaxGroup, 8> _groups;
    std::array<std::int32_t, 64> _byId;
};

// How many lines ahead the panel asks for a line's taxes: each line's taxes sit
// in an allocation of their own, and the panel reads every field of each tax
// (to find its group), so waiting for them one by one costs more than the sums.
constexpr qsizetype taxesAhead = 4;

void prefetchTaxes(const OrderProductModel &line) {
#if defined(__GNUC__)
    if (!line.product.taxes)
        return;
    const QList<ProductTaxModel> &taxes = *line.product.taxes;
    constexpr quintptr cacheLine = 64;
    quintptr from = reinterpret_cast<quintptr>(taxes.constData()) & ~(cacheLine - 1);
    const quintptr to = reinterpret_cast<quintptr>(taxes.constData() + taxes.size());
    for (; from < to; from += cacheLine)
        __builtin_prefetch(reinterpret_cast<const void *>(from));
#else
    Q_UNUSED(line);
#endif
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
    // functions above); only the loops are shared. A group's row adds its taxes
    // in line order whichever loop adds them, since a group is either ordinary or
    // a tax-on-tax.
    const double percent = clientDiscount.value_or(0);
    TaxGroups groups;
    // The groups of the line's taxes-on-taxes, for the second loop (by index: a
    // new group may move them).
    QVarLengthArray<qsizetype, 8> onTaxes;
    double subtotal = 0;
    double total = 0;
    double untaxed = 0; // calculateOrderTotal without ordinary taxes nor client discount
    double taxes = 0;
    double lineDiscounts = 0;
    const qsizetype count = lines.size();
    for (qsizetype at = 0; at < count; ++at) {
        const OrderProductModel &line = lines.at(at);
        if (at + taxesAhead < count)
            prefetchTaxes(lines.at(at + taxesAhead));
        const double quantity = line.quantity;
        const double gross = line.price * quantity;
        const double lineShare = line.discountPercent / 100;
        const double net = gross - lineShare * gross;
        const double taxNet = netOf(line, line.discountPercent + percent); // finalTax's
        subtotal += net;
        lineDiscounts += (line.price * lineShare) * quantity;

        const QList<ProductTaxModel> &lineTaxes = taxesOf(line);
        onTaxes.clear();
        double ordinary = 0;
        double taxOrdinary = 0;
        for (const ProductTaxModel &productTax : lineTaxes) {
            const qsizetype index = groups.groupOf(productTax.tax);
            TaxGroup &group = groups[index];
            if (group.onTax) {
                onTaxes.append(index);
                continue;
            }
            // amountOf on the net and on finalTax's net; rowAmountOf
            const double perUnit = group.value * quantity;
            const double amount = group.useValue ? perUnit : group.rate * net;
            ordinary += amount;
            taxOrdinary += group.useValue ? perUnit : group.rate * taxNet;
            group.sum += group.zeroRate ? net : amount;
        }
        const double onTaxBase = net + ordinary;
        const double untaxedBase = net + 0.0;
        const double taxOnTaxBase = taxNet + taxOrdinary;
        double onTax = 0;
        double untaxedOnTax = 0;
        double taxOnTax = 0;
        for (const qsizetype index : onTaxes) {
            TaxGroup &group = groups[index];
            const double perUnit = group.value * quantity;
            const double amount = group.useValue ? perUnit : group.rate * onTaxBase;
            onTax += amount;
            untaxedOnTax += group.useValue ? perUnit : group.rate * untaxedBase;
            taxOnTax += group.useValue ? perUnit : group.rate * taxOnTaxBase;
            group.sum += group.zeroRate ? onTaxBase : amount;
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
    panel.taxes.reserve(groups.all().size());
    for (const TaxGroup &group : groups.all())
        panel.taxes.append({*group.tax, roundDouble(group.sum, 3)});
    return panel;
}
