#pragma once

#include "contract/money/money_rule.h"
#include "records/catalog/product_tax_model.h"
#include "records/shared/calculations/document_figures.h"

#include <QList>

#include <optional>

class LineList;
class OrderProductModel;

// An editor's figures, kept from one change to the next: the money rule's
// amounts of each line are worked out again only for a line whose price,
// quantity, discount or taxes changed; the document's figures are then the
// rule's over those amounts, equal to DocumentFigures::of.
class RunningFigures {
public:
    DocumentFigures of(const QList<OrderProductModel> &lines, std::optional<double> clientDiscount);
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
    template <typename Lines>
    DocumentFigures figuresOf(const Lines &lines, std::optional<double> clientDiscount);

    // Only ever grows: the kept amounts name their taxes by its numbers.
    DocumentTaxes _taxes;
    QList<Kept> _kept;
};
