#pragma once

#include "store/rows/tax_row.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// What a sales document shows of its amounts, each figure a part of the total
// it shows: Subtotal - Discount + the tax rows = Total, to the cent, worked
// out by the money rule the client shows its documents by
// (contract/money/money_rule.h); one row per distinct tax (equal as records),
// ordered by the name of its type.
//
// Computed once, when a document is written, and stored with it: its views
// and printed documents show what was stored.
struct DocumentFigures {
    struct TaxFigure {
        TaxRow tax;   // the tax record as the lines carry it
        Money amount; // after the client's discount; 0 for a zero rate
        Money base;   // what the rate applies to, after the client's discount

        // A zero rate, shown as its base.
        bool isBase() const { return !tax.perUnit() && tax.rate() == 0; }
    };

    Money subtotal;
    Money discount;
    QList<TaxFigure> taxes;
    Money total;

    Money taxTotal() const;

    // The figures of lines in the form the client reads ("quantity", "price",
    // "discountPercent", and "product" with its "taxes"), with the client's
    // discount percent.
    static DocumentFigures of(const QJsonArray &lines, double clientDiscount);
    // The same parts shared out over `total` instead of the total of the
    // lines: a document stored before its figures were, whose total stays.
    static DocumentFigures of(const QJsonArray &lines, double clientDiscount, Money total);

    QJsonObject toStored() const;
    // Nothing for a row that keeps no figures.
    static std::optional<DocumentFigures> stored(const QJsonObject &document);
    // The figures of a stored invoice or credit note: as stored, or for one
    // stored before its figures were, worked out from its lines and its
    // client's discount and shared out over its total.
    static DocumentFigures ofDocument(const QJsonObject &document);
    // Writes the figures and the header amounts they give ("subtotal",
    // "discountTotal", "taxTotal", "total") into a stored document.
    void storeIn(QJsonObject &document) const;
};
