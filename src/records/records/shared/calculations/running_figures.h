#pragma once

#include "contract/money/money_rule.h"
#include "records/catalog/product_tax_model.h"
#include "records/orders/line_list.h"
#include "records/shared/calculations/document_figures.h"

#include <QHash>

#include <optional>

// An editor's figures, kept from one change to the next: a cache of the money
// rule's amounts of each line, by the line's identity, worked out again only
// for a line whose price, quantity, discount or taxes changed; the document's
// figures are the rule's over those amounts, equal to DocumentFigures::of.
class RunningFigures {
public:
    DocumentFigures of(const LineList &lines, std::optional<double> clientDiscount);

private:
    // A line's amounts and what they were worked out from.
    struct Kept {
        bool worked = false;
        double price = 0;
        double quantity = 0;
        double discountPercent = 0;
        std::optional<QList<ProductTaxModel>> taxes;
        money_rule::LineAmounts amounts;

        bool isFor(const OrderProductModel &line) const;
    };
    // Only ever grows: the kept amounts name their taxes by its numbers.
    DocumentTaxes _taxes;
    QHash<LineId, Kept> _kept;
};
