/*
 * Works out a document's figures while reusing the amounts of lines that have not changed. Each
 * position in the list has a kept slot; a slot that no longer fits its line is refilled through
 * the document's taxes, and the money rule then runs over all the amounts. The slots and the taxes
 * live as long as the object, so one object should follow one document.
 */
#include "records/shared/calculations/running_figures.h"

#include "records/orders/line_list.h"
#include "records/orders/order_product_model.h"

bool RunningFigures::Kept::isFor(const OrderProductModel &line) const {
    // The worked flag keeps a new slot, whose numbers are all 0, from passing for a line of zeros.
    // Comparing has_value here also lets the return below read the line's taxes whenever the kept
    // ones exist.
    if (!worked || price != line.price || quantity != line.quantity ||
        discountPercent != line.discountPercent ||
        taxes.has_value() != line.product.taxes.has_value())
        return false;
    // A line changed in the editor is a copy whose taxes share the old ones'.
    return !taxes || taxes->isSharedWith(*line.product.taxes) || *taxes == *line.product.taxes;
}

template <typename Lines>
DocumentFigures RunningFigures::figuresOf(const Lines &lines,
                                          std::optional<double> clientDiscount) {
    // Slots go by position: a shorter list drops the last ones, a longer one adds unworked ones.
    // After a line is removed from the front, the others meet their neighbour's slot and are
    // worked out again unless equal.
    _kept.resize(lines.size());
    QList<money_rule::LineAmounts> amounts;
    amounts.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const OrderProductModel &line = lines.at(i);
        Kept &kept = _kept[i];
        if (!kept.isFor(line))
            kept = {true,
                    line.price,
                    line.quantity,
                    line.discountPercent,
                    line.product.taxes,
                    money_rule::lineAmounts(_taxes.lineOf(line))};
        amounts.append(kept.amounts);
    }
    // The labels are read after the loop, so they include what lineOf added for this call's lines.
    // No client discount counts as 0.
    return _taxes.shown(money_rule::figures(amounts, _taxes.labels(), clientDiscount.value_or(0)));
}

DocumentFigures RunningFigures::of(const QList<OrderProductModel> &lines,
                                   std::optional<double> clientDiscount) {
    return figuresOf(lines, clientDiscount);
}

DocumentFigures RunningFigures::of(const LineList &lines, std::optional<double> clientDiscount) {
    return figuresOf(lines, clientDiscount);
}
