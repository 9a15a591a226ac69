#include "records/shared/calculations/running_figures.h"

#include "records/orders/line_list.h"
#include "records/orders/order_product_model.h"
#include "records/shared/calculations/calc_utilities.h"

#include <utility>

namespace {
bool isTaxOnTax(const TaxModel &tax) {
    return tax.taxOnTax == QLatin1String("TaxOnTax");
}

double amountOf(const TaxModel &tax, double quantity, double base) {
    return tax.useValue ? tax.value * quantity : (tax.value / 100) * base;
}
} // namespace

bool RunningFigures::sameInputs(const Inputs &kept, const OrderProductModel &line) {
    if (kept.price != line.price || kept.quantity != line.quantity ||
        kept.discountPercent != line.discountPercent)
        return false;
    const std::optional<QList<ProductTaxModel>> &taxes = line.product.taxes;
    if (kept.taxes.has_value() != taxes.has_value())
        return false;
    // A line changed in the editor is a copy whose taxes share the old ones'.
    return !taxes || kept.taxes->isSharedWith(*taxes) || *kept.taxes == *taxes;
}

RunningFigures::Inputs RunningFigures::inputsOf(const OrderProductModel &line) {
    return {line.price, line.quantity, line.discountPercent, line.product.taxes};
}

qint32 RunningFigures::taxIndex(const TaxModel &tax) {
    const qsizetype at = _taxes.indexOf(tax);
    if (at >= 0)
        return qint32(at);
    _taxes.append(tax);
    return qint32(_taxes.size() - 1);
}

RunningFigures::Line RunningFigures::lineOf(const OrderProductModel &line) {
    Line made;
    const double quantity = line.quantity;
    const double gross = line.price * quantity;
    const double net = gross - (line.discountPercent / 100) * gross;
    made.sums.net = net;
    if (!line.product.taxes)
        return made;
    const QList<ProductTaxModel> &taxes = *line.product.taxes;
    for (const ProductTaxModel &entry : taxes)
        made.listed.append(taxIndex(entry.tax));
    // Ordinary taxes on the net, then taxes-on-taxes on the net and those.
    for (const qint32 index : std::as_const(made.listed)) {
        const TaxModel &tax = _taxes.at(index);
        if (isTaxOnTax(tax))
            continue;
        const double amount = amountOf(tax, quantity, net);
        made.sums.ordinary += amount;
        made.entries.append({index, amount, net});
    }
    const double onTaxBase = net + made.sums.ordinary;
    for (const qint32 index : std::as_const(made.listed)) {
        const TaxModel &tax = _taxes.at(index);
        if (!isTaxOnTax(tax))
            continue;
        const double amount = amountOf(tax, quantity, onTaxBase);
        made.sums.onTax += amount;
        made.entries.append({index, amount, onTaxBase});
    }
    return made;
}

bool RunningFigures::replaceInPlace(qsizetype at, const Line &line) {
    const qsizetype from = _firstEntry.at(at);
    if (_firstEntry.at(at + 1) - from != line.entries.size())
        return false;
    _lineSums[at] = line.sums;
    for (qsizetype i = 0; i < line.entries.size(); ++i) {
        _entryTax[from + i] = line.entries.at(i).tax;
        _entryAmount[from + i] = line.entries.at(i).amount;
        _entryBase[from + i] = line.entries.at(i).base;
        _listedTax[from + i] = line.listed.at(i);
    }
    return true;
}

void RunningFigures::append(const Line &line) {
    _lineSums.append(line.sums);
    for (qsizetype i = 0; i < line.entries.size(); ++i) {
        _entryTax.append(line.entries.at(i).tax);
        _entryAmount.append(line.entries.at(i).amount);
        _entryBase.append(line.entries.at(i).base);
        _listedTax.append(line.listed.at(i));
    }
    _firstEntry.append(_entryTax.size());
}

template <typename Lines> void RunningFigures::rebuild(const Lines &lines) {
    const QList<Inputs> inputs = std::exchange(_inputs, {});
    const QList<LineSums> lineSums = std::exchange(_lineSums, {});
    const QList<qsizetype> firstEntry = std::exchange(_firstEntry, {0});
    const QList<qint32> entryTax = std::exchange(_entryTax, {});
    const QList<double> entryAmount = std::exchange(_entryAmount, {});
    const QList<double> entryBase = std::exchange(_entryBase, {});
    const QList<qint32> listedTax = std::exchange(_listedTax, {});
    _inputs.reserve(lines.size());
    _lineSums.reserve(lines.size());
    _firstEntry.reserve(lines.size() + 1);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const OrderProductModel &line = lines.at(i);
        if (i >= inputs.size() || !sameInputs(inputs.at(i), line)) {
            _inputs.append(inputsOf(line));
            append(lineOf(line));
            continue;
        }
        _inputs.append(inputs.at(i));
        _lineSums.append(lineSums.at(i));
        for (qsizetype e = firstEntry.at(i); e < firstEntry.at(i + 1); ++e) {
            _entryTax.append(entryTax.at(e));
            _entryAmount.append(entryAmount.at(e));
            _entryBase.append(entryBase.at(e));
            _listedTax.append(listedTax.at(e));
        }
        _firstEntry.append(_entryTax.size());
    }
}

DocumentFigures RunningFigures::of(const QList<OrderProductModel> &lines,
                                   std::optional<double> clientDiscount,
                                   std::optional<qsizetype> changed) {
    Sums sums = sumsOf(lines, clientDiscount, changed);
    return DocumentFigures::fromSums(std::move(sums.taxes), sums.subtotal, sums.total,
                                     clientDiscount);
}

DocumentFigures RunningFigures::of(const LineList &lines, std::optional<double> clientDiscount,
                                   std::optional<qsizetype> changed) {
    Sums sums = sumsOf(lines, clientDiscount, changed);
    return DocumentFigures::fromSums(std::move(sums.taxes), sums.subtotal, sums.total,
                                     clientDiscount);
}

RunningFigures::Sums RunningFigures::sumsOf(const QList<OrderProductModel> &lines,
                                            std::optional<double> clientDiscount,
                                            std::optional<qsizetype> changed) {
    return sumsOfLines(lines, clientDiscount, changed);
}

RunningFigures::Sums RunningFigures::sumsOf(const LineList &lines,
                                            std::optional<double> clientDiscount,
                                            std::optional<qsizetype> changed) {
    return sumsOfLines(lines, clientDiscount, changed);
}

template <typename Lines>
RunningFigures::Sums RunningFigures::sumsOfLines(const Lines &lines,
                                                 std::optional<double> clientDiscount,
                                                 std::optional<qsizetype> changed) {
    const qsizetype count = lines.size();
    // Line `at` worked out again in place; the inputs are kept only once its
    // figures are, so a rebuild after a refusal works it out too.
    const auto workOut = [&](qsizetype at) {
        if (!replaceInPlace(at, lineOf(lines.at(at))))
            return false;
        _inputs[at] = inputsOf(lines.at(at));
        return true;
    };
    if (_inputs.size() != count) {
        rebuild(lines);
    } else if (changed && *changed >= 0 && *changed < count) {
        if (!sameInputs(_inputs.at(*changed), lines.at(*changed)) && !workOut(*changed))
            rebuild(lines);
    } else {
        for (qsizetype i = 0; i < count; ++i) {
            if (!sameInputs(_inputs.at(i), lines.at(i)) && !workOut(i)) {
                rebuild(lines);
                break;
            }
        }
    }

    // The sums, in line order; the distinct taxes in order of first appearance.
    QVarLengthArray<qsizetype, 16> sumOfTax(_taxes.size(), -1);
    QVarLengthArray<qint32, 16> taxOfSum;
    QVarLengthArray<double, 16> amounts;
    QVarLengthArray<double, 16> bases;
    const LineSums *lineSums = _lineSums.constData();
    const qsizetype *firstEntry = _firstEntry.constData();
    const qint32 *entryTax = _entryTax.constData();
    const double *entryAmount = _entryAmount.constData();
    const double *entryBase = _entryBase.constData();
    double subtotal = 0;
    double total = 0; // as calculateOrderTotal adds
    for (qsizetype i = 0; i < count; ++i) {
        const LineSums &line = lineSums[i];
        subtotal += line.net;
        for (qsizetype e = firstEntry[i]; e < firstEntry[i + 1]; ++e) {
            qsizetype sum = sumOfTax[entryTax[e]];
            if (sum < 0) {
                // New taxes take their rows in the order their line lists them.
                for (qsizetype l = firstEntry[i]; l < firstEntry[i + 1]; ++l) {
                    const qint32 tax = _listedTax.at(l);
                    if (sumOfTax[tax] >= 0)
                        continue;
                    sumOfTax[tax] = taxOfSum.size();
                    taxOfSum.append(tax);
                    amounts.append(0);
                    bases.append(0);
                }
                sum = sumOfTax[entryTax[e]];
            }
            amounts[sum] += entryAmount[e];
            bases[sum] += entryBase[e];
        }
        total = ((total + line.net) + line.ordinary) + line.onTax;
    }
    // The client discount comes off the taxed sum.
    if (clientDiscount)
        total = total - (*clientDiscount / 100) * total;

    Sums sums;
    sums.taxes.reserve(taxOfSum.size());
    for (qsizetype s = 0; s < taxOfSum.size(); ++s)
        sums.taxes.append({_taxes.at(taxOfSum.at(s)), amounts.at(s), bases.at(s)});
    sums.subtotal = subtotal;
    sums.total = CalcUtilities::roundDouble(total, 4);
    return sums;
}
