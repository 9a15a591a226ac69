#pragma once

#include "records/catalog/product_tax_model.h"
#include "records/shared/calculations/document_figures.h"

#include <QList>
#include <QVarLengthArray>

#include <optional>

class LineList;
class OrderProductModel;

// The figures of an editor's lines, kept from one change to the next: what
// each line adds to the sums is worked out again only for a line whose
// price, quantity, discount or taxes changed, and the sums are taken again
// over every line in order, the same operations as a single pass
// (DocumentFigures::of is one), so the result is equal to the last bit.
class RunningFigures {
public:
    // `changed`: the one line that may differ from those of the last call,
    // when the caller knows it (the others are then not compared).
    DocumentFigures of(const QList<OrderProductModel> &lines, std::optional<double> clientDiscount,
                       std::optional<qsizetype> changed = std::nullopt);
    DocumentFigures of(const LineList &lines, std::optional<double> clientDiscount,
                       std::optional<qsizetype> changed = std::nullopt);

private:
    // What one tax of a line adds to its distinct tax's row.
    struct Entry {
        qsizetype tax; // in _taxes
        double amount;
        double base;
    };
    // What a line adds, with what it was worked out from.
    struct Line {
        bool known = false; // worked out (a line just added is not)
        double price = 0;
        double quantity = 0;
        double discountPercent = 0;
        std::optional<QList<ProductTaxModel>> taxes;
        double net = 0;
        double ordinary = 0;                        // its ordinary taxes
        double onTax = 0;                           // its taxes-on-taxes
        QVarLengthArray<qsizetype, 4> taxesInOrder; // as the line lists them
        QVarLengthArray<Entry, 4> entries;          // the ordinary ones first
    };

    template <typename Lines>
    DocumentFigures figuresOf(const Lines &lines, std::optional<double> clientDiscount,
                              std::optional<qsizetype> changed);
    static bool sameInputs(const Line &kept, const OrderProductModel &line);
    Line lineOf(const OrderProductModel &line);
    qsizetype taxIndex(const TaxModel &tax);

    QList<Line> _lines;
    QList<TaxModel> _taxes; // the distinct taxes seen, in order of first appearance
};
