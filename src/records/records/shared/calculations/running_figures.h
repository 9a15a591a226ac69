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
    // What the lines add up to, before the client's discount is shared out.
    class Sums {
    public:
        QList<DocumentFigures::TaxSum> taxes{}; // in order of first appearance
        double subtotal = 0;
        double total = 0; // as calculateOrderTotal gives it, to 4 places
    };

    // `changed`: the one line that may differ from those of the last call,
    // when the caller knows it (the others are then not compared).
    DocumentFigures of(const QList<OrderProductModel> &lines, std::optional<double> clientDiscount,
                       std::optional<qsizetype> changed = std::nullopt);
    DocumentFigures of(const LineList &lines, std::optional<double> clientDiscount,
                       std::optional<qsizetype> changed = std::nullopt);
    Sums sumsOf(const QList<OrderProductModel> &lines, std::optional<double> clientDiscount,
                std::optional<qsizetype> changed = std::nullopt);
    Sums sumsOf(const LineList &lines, std::optional<double> clientDiscount,
                std::optional<qsizetype> changed = std::nullopt);

private:
    // What a line was worked out from, to tell whether it changed.
    struct Inputs {
        double price = 0;
        double quantity = 0;
        double discountPercent = 0;
        std::optional<QList<ProductTaxModel>> taxes;
    };
    // What a line adds to the order total.
    struct LineSums {
        double net = 0;
        double ordinary = 0; // its ordinary taxes
        double onTax = 0;    // its taxes-on-taxes
    };
    // What one tax of a line adds to its distinct tax's row.
    struct Entry {
        qint32 tax; // in _taxes
        double amount;
        double base;
    };
    // A line worked out, before it is put in the arrays below.
    struct Line {
        LineSums sums;
        QVarLengthArray<qint32, 4> listed; // its taxes as it lists them
        QVarLengthArray<Entry, 4> entries; // the ordinary ones first
    };

    static bool sameInputs(const Inputs &kept, const OrderProductModel &line);
    static Inputs inputsOf(const OrderProductModel &line);
    Line lineOf(const OrderProductModel &line);
    qint32 taxIndex(const TaxModel &tax);
    // Line `at` worked out again; false when its number of taxes changed, which
    // the arrays cannot take in place.
    bool replaceInPlace(qsizetype at, const Line &line);
    // The arrays made again for `lines`, keeping the lines at the same place
    // whose inputs are the same.
    template <typename Lines> void rebuild(const Lines &lines);
    template <typename Lines>
    Sums sumsOfLines(const Lines &lines, std::optional<double> clientDiscount,
                     std::optional<qsizetype> changed);
    void append(const Line &line);

    // The distinct taxes seen, in order of first appearance.
    QList<TaxModel> _taxes;
    // Per line, apart from what the sums read.
    QList<Inputs> _inputs;
    // What the sums read, dense: per line its sums and where its entries start
    // (one more at the end); the entries of every line one after the other.
    QList<LineSums> _lineSums;
    QList<qsizetype> _firstEntry{0};
    QList<qint32> _entryTax;
    QList<double> _entryAmount;
    QList<double> _entryBase;
    QList<qint32> _listedTax; // beside the entries, as each line lists its taxes
};
