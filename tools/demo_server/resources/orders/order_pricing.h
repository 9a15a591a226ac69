#pragma once

#include "store/document_figures.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

class Store;

// The amounts of an order, computed once when the order is written and stored
// with it, so that the order keeps them when prices or taxes change later.
// The rules are the client's: a tax is a percentage of the line's net amount or
// a fixed amount per unit; a "TaxOnTax" tax applies to the net plus the line's
// other taxes; the client's discount comes off the taxed sum. Amounts are kept
// in whole cents.
class OrderPricing {
public:
    explicit OrderPricing(const Store &store)
        : _store(store) {}

    // A stored line from its product, quantity, unit price and discount percent:
    // net ("subtotal"), "discountTotal", "taxTotal", "total" and its "taxes",
    // each keeping the tax record as it was. The taxes are the product's as
    // they are now, or `keptTaxes` (a line's "taxes") when given.
    QJsonObject line(qint64 lineId, qint64 productId, double quantity, double price,
                     double discountPercent, qint64 deliveredCounter,
                     const std::optional<QJsonArray> &keptTaxes = std::nullopt) const;
    // The stored line `lineId` for `quantity` units of a line of an invoice as
    // the client reads it (`billed`: "price", "discountPercent" and the
    // "product" record with its taxes), at the price, discount and taxes it
    // was billed with: a credit note's line.
    static QJsonObject repriced(qint64 lineId, const QJsonObject &billed, double quantity);
    // Prices `order` from its "lines" and `clientDiscount` (a percent, kept
    // as "clientDiscount"): its figures and header amounts.
    static void total(QJsonObject &order, std::optional<double> clientDiscount);
    // The discount percent of a client record; 0 when it has none.
    static double discountOf(const QJsonObject &client);
    // An order's lines in the form the client reads them, each tax as the
    // line keeps it: "quantity", "price", "discountPercent" and the
    // product's "taxes".
    static QJsonArray asProducts(const QJsonArray &lines);
    // `order` with each tax of its lines keeping its tax record: a line
    // written before the lines kept them takes the tax's record as it is now,
    // with the value, kind and base the line was priced with.
    QJsonObject withKeptTaxes(QJsonObject order) const;
    // The client discount percent an order was priced with: as it kept it, or
    // for one that kept none, its client's now.
    double clientDiscountOf(const QJsonObject &order) const;
    // The figures of a stored order: as stored, or for one stored before its
    // figures were, worked out from its lines and shared out over its total.
    DocumentFigures figuresOf(const QJsonObject &order) const;
    // Prices the stored orders whose lines have no amounts yet (a seed's, as
    // it is loaded), and gives every stored order, invoice and credit note
    // that has none its figures (keeping its total).
    static void completeStored(Store &store);

private:
    const Store &_store;
};
