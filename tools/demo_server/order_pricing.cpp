/*
 * Works out the amounts of orders, and fills them in on stored documents that lack them. A line is
 * priced from its product, with its taxes copied into it; asProducts() then reshapes the lines
 * into the form DocumentFigures takes, and total() stores the resulting figures in the order.
 * Reading goes the other way: stored figures win, and only without them are figures worked out
 * from the lines or products. completeStored() ties these together for a whole store, and is the
 * one place here that writes to it.
 */
#include "order_pricing.h"

#include "records.h"
#include "store.h"

#include <cmath>

namespace {
// Keeps the two sums apart because the ordinary one is part of the base of the other.
struct TaxAmounts {
    double ordinary = 0;
    double onTax = 0;
};

const QLatin1String taxesKey("taxes");

// The match is exact; a tax with any other text, or none, counts as ordinary.
bool isTaxOnTax(const QJsonObject &tax) {
    return tax.value(QLatin1String("taxOnTax")).toString() == QLatin1String("TaxOnTax");
}

// With "useValue" set, the value is money per unit and `base` is ignored: 0.5 on 4 units is 2.
// Otherwise it is a percentage: 12 on a base of 90 is 10.8. A tax with no value gives 0.
double amountOf(const QJsonObject &tax, double quantity, double base) {
    const double value = tax.value(QLatin1String("value")).toDouble();
    if (tax.value(QLatin1String("useValue")).toBool())
        return value * quantity;
    return (value / 100) * base;
}

// The taxes of a line on the net amount `net`, ordinary first.
TaxAmounts taxesOf(const QJsonArray &taxes, double quantity, double net) {
    // Two passes are needed, since a tax on tax applies to the net plus all ordinary taxes,
    // wherever they stand in the array. For a net of 90 with taxes of 12% and 10% on tax, the
    // first pass gives 10.8 and the second 10% of 100.8, which is 10.08. In a single pass the
    // result would depend on the order of the taxes.
    TaxAmounts amounts;
    for (const QJsonValue &tax : taxes) {
        if (!isTaxOnTax(tax.toObject()))
            amounts.ordinary += amountOf(tax.toObject(), quantity, net);
    }
    for (const QJsonValue &tax : taxes) {
        if (isTaxOnTax(tax.toObject()))
            amounts.onTax += amountOf(tax.toObject(), quantity, net + amounts.ordinary);
    }
    return amounts;
}

// The discount is in percent, not a fraction: 2 units at 50 with 10 off give 100 - 10 = 90.
// Nothing is rounded here.
double net(double quantity, double price, double discountPercent) {
    const double gross = price * quantity;
    return gross - (discountPercent / 100) * gross;
}
} // namespace

// Halves go away from zero, as std::round does: 2.5 to 0 places gives 3, and -2.5 gives -3.
double OrderPricing::rounded(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

// A client without a discount, or with one that is not a number, gives 0. An empty object does
// too, so a document with no client can be passed straight in.
double OrderPricing::discountOf(const QJsonObject &client) {
    return client.value(QLatin1String("discount")).toDouble();
}

// Prices one line and returns it ready to store. With `keptTaxes` the rates come from an earlier
// line, and the product's present taxes are not looked at; without it they are copied from the
// store as they are now.
QJsonObject OrderPricing::line(qint64 lineId, qint64 productId, double quantity, double price,
                               double discountPercent, qint64 deliveredCounter,
                               const std::optional<QJsonArray> &keptTaxes) const {
    const QJsonObject &product = _store.row(QStringLiteral("products"), productId);
    const auto warehouse = _store.find(QStringLiteral("warehouses"),
                                       product.value(QLatin1String("warehouseId")).toInteger());
    const double lineNet = net(quantity, price, discountPercent);

    // The line keeps the taxes as they were when it was first written.
    QJsonArray taxes;
    if (keptTaxes) {
        int position = 0;
        for (const QJsonValue &kept : *keptTaxes) {
            QJsonObject tax = kept.toObject();
            tax.insert(QStringLiteral("id"), lineId * 10 + (++position));
            taxes.append(tax);
        }
    } else {
        const Records records(_store);
        int position = 0;
        for (const QJsonValue &taxId : product.value(QLatin1String("taxIds")).toArray()) {
            const auto tax = _store.find(QStringLiteral("taxes"), taxId.toInteger());
            // A tax the store no longer has is left out, and as the position has not moved yet,
            // the ids stay without gaps.
            if (!tax)
                continue;
            taxes.append(QJsonObject{
                {QStringLiteral("id"), lineId * 10 + (++position)},
                {QStringLiteral("taxId"), taxId.toInteger()},
                {QStringLiteral("value"), tax->value(QLatin1String("value")).toDouble()},
                {QStringLiteral("useValue"), tax->value(QLatin1String("useValue")).toBool()},
                {QStringLiteral("taxOnTax"), tax->value(QLatin1String("taxOnTax")).toString()},
                {QStringLiteral("tax"), records.tax(*tax)},
            });
        }
    }
    // The sums are taken before any amount is turned into Money, so the line's totals come from
    // the full figures and not from the converted "totalTax" values.
    const TaxAmounts amounts = taxesOf(taxes, quantity, lineNet);
    for (qsizetype i = 0; i < taxes.size(); ++i) {
        QJsonObject tax = taxes.at(i).toObject();
        // The same base as in taxesOf(), so that each tax's own amount agrees with the sums above.
        const double base = isTaxOnTax(tax) ? lineNet + amounts.ordinary : lineNet;
        tax.insert(QStringLiteral("totalTax"),
                   Money::fromWire(amountOf(tax, quantity, base)).toStored());
        taxes.replace(i, tax);
    }

    // The parts come from one net amount. For 2 units at 50 with 10% off and taxes of 12% and 10%
    // on tax: subtotal 90, discountTotal 10, taxTotal 20.88, total 110.88.
    return {
        {QStringLiteral("id"), lineId},
        {QStringLiteral("productId"), productId},
        {QStringLiteral("quantity"), quantity},
        {QStringLiteral("price"), price},
        {QStringLiteral("discountPercent"), discountPercent},
        {QStringLiteral("subtotal"), Money::fromWire(lineNet).toStored()},
        {QStringLiteral("discountTotal"), Money::fromWire(price * quantity - lineNet).toStored()},
        {QStringLiteral("taxTotal"), Money::fromWire(amounts.ordinary + amounts.onTax).toStored()},
        {QStringLiteral("total"),
         Money::fromWire(lineNet + amounts.ordinary + amounts.onTax).toStored()},
        {QStringLiteral("warehouseCode"),
         warehouse ? warehouse->value(QLatin1String("code")).toString() : QString()},
        {QStringLiteral("deliveredCounter"), deliveredCounter},
        {taxesKey, taxes},
    };
}

// Gives order lines the shape of a document's "products", so that orders, invoices and credit
// notes go through the same calculation. The tax record must already be inside each kept tax, as
// it is passed on without a lookup.
QJsonArray OrderPricing::asProducts(const QJsonArray &lines) {
    QJsonArray products;
    for (const QJsonValue &value : lines) {
        const QJsonObject line = value.toObject();
        const qint64 productId = line.value(QLatin1String("productId")).toInteger();
        QJsonArray taxes;
        for (const QJsonValue &kept : line.value(taxesKey).toArray()) {
            const qint64 taxId = kept.toObject().value(QLatin1String("taxId")).toInteger();
            // The id is made from the pair, so product 7 with tax 3 is 7003 on whichever line it
            // appears.
            taxes.append(QJsonObject{
                {QStringLiteral("id"), productId * 1000 + taxId},
                {QStringLiteral("productId"), productId},
                {QStringLiteral("product"), QJsonValue::Null},
                {QStringLiteral("taxId"), taxId},
                {QStringLiteral("tax"), kept.toObject().value(QLatin1String("tax"))},
            });
        }
        products.append(QJsonObject{
            {QStringLiteral("quantity"), line.value(QLatin1String("quantity"))},
            {QStringLiteral("price"), line.value(QLatin1String("price"))},
            {QStringLiteral("discountPercent"), line.value(QLatin1String("discountPercent"))},
            {QStringLiteral("product"),
             QJsonObject{{QStringLiteral("id"), productId},
                         {taxesKey, taxes.isEmpty() ? QJsonValue::Null : QJsonValue(taxes)}}},
        });
    }
    return products;
}

void OrderPricing::total(QJsonObject &order, std::optional<double> clientDiscount) {
    // Null is written, rather than the key left out, when there is no discount. clientDiscountOf()
    // checks for the key, so such an order stays at 0 even if the client is given a discount
    // later.
    order.insert(QStringLiteral("clientDiscount"),
                 clientDiscount ? QJsonValue(*clientDiscount) : QJsonValue::Null);
    DocumentFigures::of(asProducts(order.value(QLatin1String("lines")).toArray()),
                        clientDiscount.value_or(0))
        .storeIn(order);
}

// Works on a copy of the order and returns it. Taxes that already hold their record are left as
// they are, so a second pass changes nothing in them.
QJsonObject OrderPricing::withKeptTaxes(QJsonObject order) const {
    const Records records(_store);
    QJsonArray lines = order.value(QLatin1String("lines")).toArray();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QJsonObject line = lines.at(i).toObject();
        QJsonArray taxes = line.value(taxesKey).toArray();
        for (qsizetype t = 0; t < taxes.size(); ++t) {
            QJsonObject kept = taxes.at(t).toObject();
            if (kept.value(QLatin1String("tax")).isObject())
                continue;
            const qint64 taxId = kept.value(QLatin1String("taxId")).toInteger();
            const auto stored = _store.find(QStringLiteral("taxes"), taxId);
            QJsonObject record = stored ? records.tax(*stored)
                                        : QJsonObject{{QStringLiteral("id"), taxId},
                                                      {QStringLiteral("type"), QJsonValue::Null},
                                                      {QStringLiteral("taxCode"), 0},
                                                      {QStringLiteral("percentCode"), 0}};
            // The line's own rate replaces the present one: a tax kept at 12 and since raised to
            // 15 is still recorded as 12.
            for (const char *key : {"value", "useValue", "taxOnTax"})
                record.insert(QLatin1String(key), kept.value(QLatin1String(key)));
            kept.insert(QStringLiteral("tax"), record);
            taxes.replace(t, kept);
        }
        line.insert(taxesKey, taxes);
        lines.replace(i, line);
    }
    order.insert(QStringLiteral("lines"), lines);
    return order;
}

// The discount stored with the order comes first; the client's present one is used only for an
// order without that key, and a missing client counts as 0.
double OrderPricing::clientDiscountOf(const QJsonObject &order) const {
    if (order.contains(QLatin1String("clientDiscount")))
        return order.value(QLatin1String("clientDiscount")).toDouble();
    const auto client =
        _store.find(QStringLiteral("clients"), order.value(QLatin1String("clientId")).toInteger());
    return client ? discountOf(*client) : 0;
}

// Stored figures are returned untouched. Otherwise the tax records are filled in first, because
// asProducts() only passes them on, and the order's own total goes along with the lines.
DocumentFigures OrderPricing::figuresOf(const QJsonObject &order) const {
    if (const auto stored = DocumentFigures::stored(order))
        return *stored;
    const QJsonObject kept = withKeptTaxes(order);
    return DocumentFigures::of(asProducts(kept.value(QLatin1String("lines")).toArray()),
                               clientDiscountOf(order), Money::stored(order, "total"));
}

DocumentFigures OrderPricing::documentFiguresOf(const QJsonObject &document) {
    if (const auto stored = DocumentFigures::stored(document))
        return *stored;
    return DocumentFigures::of(document.value(QLatin1String("products")).toArray(),
                               discountOf(document.value(QLatin1String("client")).toObject()),
                               Money::stored(document, "total"));
}

void OrderPricing::completeStored(Store &store) {
    // An invoice or a credit note of a file keeps its total; its parts are
    // shared out over it.
    for (const QString &table : {QStringLiteral("invoices"), QStringLiteral("creditNotes")}) {
        for (QJsonObject document : store.rows(table)) {
            if (document.contains(QLatin1String("figures")))
                continue;
            documentFiguresOf(document).storeIn(document);
            store.replace(table, document);
        }
    }
    const OrderPricing pricing(store);
    const QString orders = QStringLiteral("orders");
    for (QJsonObject order : store.rows(orders)) {
        QJsonArray lines = order.value(QLatin1String("lines")).toArray();
        bool priced = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QJsonObject line = lines.at(i).toObject();
            // A "subtotal" marks a line as priced. Pricing it again would replace its taxes with
            // the product's present ones.
            if (line.contains(QLatin1String("subtotal")))
                continue;
            lines.replace(i,
                          pricing.line(line.value(QLatin1String("id")).toInteger(),
                                       line.value(QLatin1String("productId")).toInteger(),
                                       line.value(QLatin1String("quantity")).toDouble(),
                                       line.value(QLatin1String("price")).toDouble(),
                                       line.value(QLatin1String("discountPercent")).toDouble(),
                                       line.value(QLatin1String("deliveredCounter")).toInteger()));
            priced = true;
        }
        // Three cases part here: nothing newly priced and figures present, so the order is left
        // alone; nothing newly priced but no figures, so they are derived around its total; or at
        // least one line just priced, so the order is totalled anew.
        if (!priced && order.contains(QLatin1String("figures")))
            continue;
        // `lines` is a copy, so it has to go back into the order before total() reads it from
        // there.
        order.insert(QStringLiteral("lines"), lines);
        if (!priced) {
            // An order of an older file keeps its total.
            pricing.figuresOf(order).storeIn(order);
            store.replace(orders, pricing.withKeptTaxes(order));
            continue;
        }
        const auto client = store.find(QStringLiteral("clients"),
                                       order.value(QLatin1String("clientId")).toInteger());
        // A discount of 0 is a number and is stored as 0, while a missing client or a discount
        // that is not a number is stored as null.
        const QJsonValue discount =
            client ? client->value(QLatin1String("discount")) : QJsonValue();
        total(order,
              discount.isDouble() ? std::optional<double>(discount.toDouble()) : std::nullopt);
        store.replace(orders, order);
    }
}
