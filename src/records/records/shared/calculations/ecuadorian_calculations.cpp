#include "records/shared/calculations/ecuadorian_calculations.h"

#include "records/catalog/product_model.h"
#include "records/catalog/product_tax_model.h"
#include "records/catalog/tax_model.h"
#include "records/orders/order_product_model.h"
#include "records/shared/calculations/amount_panel.h"
#include "records/shared/calculations/tax_bytes.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

// A function built twice, for processors with AVX2 and for the others, the one
// that fits chosen when the program starts (GNU ifunc, x86-64 ELF only).
#if defined(__x86_64__) && defined(__ELF__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define KELO_WIDE_VECTORS_TOO __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef KELO_WIDE_VECTORS_TOO
#define KELO_WIDE_VECTORS_TOO
#endif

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
    // A new field of either record must be compared here too (TaxBytes
    // asserts the records' sizes).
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
    TaxBytes bytes;      // of its first appearance
    const TaxModel *tax; // its first appearance
    int id;
    bool onTax;
    bool useValue;
    bool zeroRate;
    double value;
    double rate;
    double sum; // of its row

    explicit TaxGroup(const TaxModel &first)
        : bytes(first)
        , tax(&first)
        , id(first.id)
        , onTax(isTaxOnTax(first))
        , useValue(first.useValue)
        , zeroRate(!first.useValue && first.value == 0)
        , value(first.value)
        , rate(first.value / 100)
        , sum(0) {}

    // TaxModel's == with the first appearance, the bytes tried first.
    Q_ALWAYS_INLINE bool holds(const TaxModel &tax) const {
        return bytes.sameAs(tax) || (id == tax.id && sameTax(*this->tax, tax));
    }
};

// The distinct taxes of a document, in order of first appearance.
class TaxGroups {
public:
    TaxGroups() { _byId.fill(nullptr); }

    // The group of `tax`, new when no group is equal to it. The group last found
    // for the same id is tried first: a document has few taxes, mostly with ids
    // of their own, and asking for it needs no search whose end depends on the
    // line, which the processor cannot foresee.
    Q_ALWAYS_INLINE TaxGroup &groupOf(const TaxModel &tax) {
        TaxGroup *&last = _byId[std::size_t(tax.id) % _byId.size()];
        if (Q_LIKELY(last && last->holds(tax)))
            return *last;
        return search(tax, last);
    }

    const std::vector<std::unique_ptr<TaxGroup>> &all() const { return _groups; }

private:
    Q_NEVER_INLINE TaxGroup &search(const TaxModel &tax, TaxGroup *&last) {
        for (const std::unique_ptr<TaxGroup> &group : _groups) {
            if (group.get() != last && group->id == tax.id && sameTax(*group->tax, tax)) {
                last = group.get();
                return *last;
            }
        }
        // Each apart, so that the lookups above keep their addresses.
        last = _groups.emplace_back(std::make_unique<TaxGroup>(tax)).get();
        return *last;
    }

    std::vector<std::unique_ptr<TaxGroup>> _groups;
    std::array<TaxGroup *, 64> _byId;
};

// A line's taxes as the panel reads them: none without a tax list.
struct TaxSpan {
    const ProductTaxModel *begin = nullptr;
    const ProductTaxModel *end = nullptr;
};

Q_ALWAYS_INLINE TaxSpan taxSpanOf(const OrderProductModel &line) {
    if (!line.product.taxes)
        return {};
    const ProductTaxModel *data = line.product.taxes->constData();
    return {data, data + line.product.taxes->size()};
}

// How many lines ahead the panel asks for a line's taxes, and twice as far for
// the line itself (where its taxes are): each line's taxes sit in an allocation
// of their own and the panel reads every field of each tax (to find its group),
// so waiting for them one by one costs more than the sums.
constexpr qsizetype taxesAhead = 4;

Q_ALWAYS_INLINE void prefetch(const void *address) {
#if defined(__GNUC__)
    __builtin_prefetch(address);
#else
    Q_UNUSED(address);
#endif
}

Q_ALWAYS_INLINE void prefetchTaxes(const OrderProductModel &line) {
    const TaxSpan taxes = taxSpanOf(line);
    constexpr quintptr cacheLine = 64;
    quintptr from = reinterpret_cast<quintptr>(taxes.begin) & ~(cacheLine - 1);
    const quintptr to = reinterpret_cast<quintptr>(taxes.end);
    // Four at a time: a few lines past the end are asked for at no harm.
    for (; from < to; from += 4 * cacheLine) {
        prefetch(reinterpret_cast<const void *>(from));
        prefetch(reinterpret_cast<const void *>(from + cacheLine));
        prefetch(reinterpret_cast<const void *>(from + 2 * cacheLine));
        prefetch(reinterpret_cast<const void *>(from + 3 * cacheLine));
    }
}

// The sums of the amount panel, before rounding and the client's discount.
struct PanelSums {
    TaxGroups groups;
    double subtotal = 0;
    double total = 0;
    double untaxed = 0; // calculateOrderTotal without ordinary taxes nor client discount
    double taxes = 0;   // finalTax's
    double lineDiscounts = 0;
};

// The panel's one pass over the lines, `percent` the client's discount. Each sum
// repeats its figure's own operations in their order (see the functions
// below); only the loops are shared. A group's row adds its taxes in line
// order whichever loop adds them, since a group is either ordinary or a
// tax-on-tax. Built also for processors with 32-byte vectors where the program
// runs on one (the tax comparisons take half the instructions); the sums are
// the same scalar operations in both.
KELO_WIDE_VECTORS_TOO PanelSums panelSumsOf(const OrderProductModel *lines, qsizetype count,
                                            double percent) {
    PanelSums sums;
    // The groups of the line's taxes-on-taxes, for the second loop: as many
    // places as the line has taxes.
    QVarLengthArray<TaxGroup *, 8> onTaxes(8);
    for (qsizetype at = 0; at < count; ++at) {
        const OrderProductModel &line = lines[at];
        // The last line again near the end: no test whose answer changes there.
        const OrderProductModel &later = lines[std::min(at + 2 * taxesAhead, count - 1)];
        prefetch(&later.product.taxes);
        prefetch(&later.discountPercent);
        prefetchTaxes(lines[std::min(at + taxesAhead, count - 1)]);
        const double quantity = line.quantity;
        const double gross = line.price * quantity;
        const double lineShare = line.discountPercent / 100;
        const double net = gross - lineShare * gross;
        const double taxNet = netOf(line, line.discountPercent + percent); // finalTax's
        sums.subtotal += net;
        sums.lineDiscounts += (line.price * lineShare) * quantity;

        const TaxSpan lineTaxes = taxSpanOf(line);
        if (Q_UNLIKELY(lineTaxes.end - lineTaxes.begin > onTaxes.size()))
            onTaxes.resize(lineTaxes.end - lineTaxes.begin);
        qsizetype onTaxCount = 0;
        double ordinary = 0;
        double taxOrdinary = 0;
        for (const ProductTaxModel *productTax = lineTaxes.begin; productTax != lineTaxes.end;
             ++productTax) {
            TaxGroup &group = sums.groups.groupOf(productTax->tax);
            if (group.onTax) {
                onTaxes[onTaxCount++] = &group;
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
        for (qsizetype i = 0; i < onTaxCount; ++i) {
            TaxGroup &group = *onTaxes[i];
            const double perUnit = group.value * quantity;
            const double amount = group.useValue ? perUnit : group.rate * onTaxBase;
            onTax += amount;
            untaxedOnTax += group.useValue ? perUnit : group.rate * untaxedBase;
            taxOnTax += group.useValue ? perUnit : group.rate * taxOnTaxBase;
            group.sum += group.zeroRate ? onTaxBase : amount;
        }
        sums.total = ((sums.total + net) + ordinary) + onTax;
        sums.untaxed = ((sums.untaxed + net) + 0.0) + untaxedOnTax;
        sums.taxes = (sums.taxes + taxOrdinary) + taxOnTax;
    }
    return sums;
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
    const double percent = clientDiscount.value_or(0);
    const PanelSums sums = panelSumsOf(lines.constData(), lines.size(), percent);
    AmountPanel panel;
    panel.subtotal = sums.subtotal;
    panel.total = roundDouble(sums.total - (percent / 100) * sums.total, 4);
    panel.taxTotal = roundDouble(sums.taxes, 3);
    const double share = percent / 100;
    const double discount = sums.lineDiscounts + sums.lineDiscounts * share;
    panel.discount =
        discount > 0
            ? roundDouble(discount, 3)
            : roundDouble(sums.lineDiscounts * share + roundDouble(sums.untaxed, 4) * share, 3);
    panel.taxes.reserve(sums.groups.all().size());
    for (const std::unique_ptr<TaxGroup> &group : sums.groups.all())
        panel.taxes.append({*group->tax, roundDouble(group->sum, 3)});
    return panel;
}
