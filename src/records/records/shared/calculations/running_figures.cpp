#include "records/shared/calculations/running_figures.h"

#include "records/orders/line_list.h"
#include "records/orders/order_product_model.h"
#include "records/shared/calculations/calc_utilities.h"

namespace {
bool isTaxOnTax(const TaxModel &tax) {
    return tax.taxOnTax == QLatin1String("TaxOnTax");
}

double amountOf(const TaxModel &tax, double quantity, double base) {
    return tax.useValue ? tax.value * quantity : (tax.value / 100) * base;
}
} // namespace

bool RunningFigures::sameInputs(const Line &kept, const OrderProductModel &line) {
    if (kept.price != line.price || kept.quantity != line.quantity ||
        kept.discountPercent != line.discountPercent)
        return false;
    const std::optional<QList<ProductTaxModel>> &taxes = line.product.taxes;
    if (kept.taxes.has_value() != taxes.has_value())
        return false;
    // A line changed in the editor is a copy whose taxes share the old ones'.
    return !taxes || kept.taxes->isSharedWith(*taxes) || *kept.taxes == *taxes;
}

qsizetype RunningFigures::taxIndex(const TaxModel &tax) {
    const qsizetype at = _taxes.indexOf(tax);
    if (at >= 0)
        return at;
    _taxes.append(tax);
    return _taxes.size() - 1;
}

RunningFigures::Line RunningFigures::lineOf(const OrderProductModel &line) {
    Line made;
    made.known = true;
    made.price = line.price;
    made.quantity = line.quantity;
    made.discountPercent = line.discountPercent;
    made.taxes = line.product.taxes;
    const double quantity = line.quantity;
    const double gross = line.price * quantity;
    made.net = gross - (line.discountPercent / 100) * gross;
    if (!line.product.taxes)
        return made;
    const QList<ProductTaxModel> &taxes = *line.product.taxes;
    for (const ProductTaxModel &entry : taxes)
        made.taxesInOrder.append(taxIndex(entry.tax));
    // Ordinary taxes on the net, then taxes-on-taxes on the net and those.
    for (qsizetype i = 0; i < taxes.size(); ++i) {
        const TaxModel &tax = _taxes.at(made.taxesInOrder.at(i));
        if (isTaxOnTax(tax))
            continue;
        const double amount = amountOf(tax, quantity, made.net);
        made.ordinary += amount;
        made.entries.append({made.taxesInOrder.at(i), amount, made.net});
    }
    const double onTaxBase = made.net + made.ordinary;
    for (qsizetype i = 0; i < taxes.size(); ++i) {
        const TaxModel &tax = _taxes.at(made.taxesInOrder.at(i));
        if (!isTaxOnTax(tax))
            continue;
        const double amount = amountOf(tax, quantity, onTaxBase);
        made.onTax += amount;
        made.entries.append({made.taxesInOrder.at(i), amount, onTaxBase});
    }
    return made;
}

DocumentFigures RunningFigures::of(const QList<OrderProductModel> &lines,
                                   std::optional<double> clientDiscount,
                                   std::optional<qsizetype> changed) {
    return figuresOf(lines, clientDiscount, changed);
}

DocumentFigures RunningFigures::of(const LineList &lines, std::optional<double> clientDiscount,
                                   std::optional<qsizetype> changed) {
    return figuresOf(lines, clientDiscount, changed);
}

template <typename Lines>
DocumentFigures RunningFigures::figuresOf(const Lines &lines, std::optional<double> clientDiscount,
                                          std::optional<qsizetype> changed) {
    const auto workOut = [&](qsizetype i) {
        if (!_lines.at(i).known || !sameInputs(_lines.at(i), lines.at(i)))
            _lines[i] = lineOf(lines.at(i));
    };
    if (changed && _lines.size() == lines.size() && *changed >= 0 && *changed < lines.size()) {
        workOut(*changed);
    } else {
        _lines.resize(lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            workOut(i);
    }

    // The sums, in line order; the distinct taxes in order of first appearance.
    QList<DocumentFigures::TaxSum> sums;
    QVarLengthArray<qsizetype, 16> sumOfTax(_taxes.size(), -1);
    double subtotal = 0;
    double total = 0; // as calculateOrderTotal adds
    for (const Line &line : std::as_const(_lines)) {
        for (const qsizetype tax : line.taxesInOrder) {
            if (sumOfTax[tax] < 0) {
                sumOfTax[tax] = sums.size();
                sums.append({_taxes.at(tax)});
            }
        }
        subtotal += line.net;
        for (const Entry &entry : line.entries) {
            DocumentFigures::TaxSum &sum = sums[sumOfTax[entry.tax]];
            sum.amount += entry.amount;
            sum.base += entry.base;
        }
        total = ((total + line.net) + line.ordinary) + line.onTax;
    }
    // The client discount comes off the taxed sum.
    if (clientDiscount)
        total = total - (*clientDiscount / 100) * total;
    return DocumentFigures::fromSums(sums, subtotal, CalcUtilities::roundDouble(total, 4),
                                     clientDiscount);
}
