#include "records/shared/calculations/running_figures.h"

#include "records/orders/order_product_model.h"

bool RunningFigures::Kept::isFor(const OrderProductModel &line) const {
    if (!worked || price != line.price || quantity != line.quantity ||
        discountPercent != line.discountPercent ||
        taxes.has_value() != line.product.taxes.has_value())
        return false;
    // A line changed in the editor is a copy whose taxes share the old ones'.
    return !taxes || taxes->isSharedWith(*line.product.taxes) || *taxes == *line.product.taxes;
}

DocumentFigures RunningFigures::of(const LineList &lines, std::optional<double> clientDiscount) {
    QHash<LineId, Kept> kept;
    kept.reserve(lines.size());
    QList<money_rule::LineAmounts> amounts;
    amounts.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const OrderProductModel &line = lines.at(i);
        Kept made = _kept.take(lines.idAt(i));
        if (!made.isFor(line))
            made = {true,
                    line.price,
                    line.quantity,
                    line.discountPercent,
                    line.product.taxes,
                    money_rule::lineAmounts(_taxes.lineOf(line))};
        amounts.append(made.amounts);
        kept.insert(lines.idAt(i), std::move(made));
    }
    // What the lines that went kept goes with them.
    _kept = std::move(kept);
    return _taxes.shown(money_rule::figures(amounts, _taxes.labels(), clientDiscount.value_or(0)));
}
