#include "resources/orders/order_pricing.h"

#include "resources/shared/records.h"
#include "store/store.h"

#include <cmath>

namespace {
struct TaxAmounts {
    double ordinary = 0;
    double onTax = 0;
};

const QLatin1String taxesKey("taxes");

bool isTaxOnTax(const QJsonObject &tax) {
    return tax.value(QLatin1String("taxOnTax")).toString() == QLatin1String("TaxOnTax");
}

double amountOf(const QJsonObject &tax, double quantity, double base) {
    const double value = tax.value(QLatin1String("value")).toDouble();
    if (tax.value(QLatin1String("useValue")).toBool())
        return value * quantity;
    return (value / 100) * base;
}

// The taxes of a line on the net amount `net`, ordinary first.
TaxAmounts taxesOf(const QJsonArray &taxes, double quantity, double net) {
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

double net(double quantity, double price, double discountPercent) {
    const double gross = price * quantity;
    return gross - (discountPercent / 100) * gross;
}

// A tax as a line keeps it, from the tax's record.
QJsonObject keptTax(const QJsonObject &record) {
    return {
        {QStringLiteral("taxId"), record.value(QLatin1String("id")).toInteger()},
        {QStringLiteral("value"), record.value(QLatin1String("value")).toDouble()},
        {QStringLiteral("useValue"), record.value(QLatin1String("useValue")).toBool()},
        {QStringLiteral("taxOnTax"), record.value(QLatin1String("taxOnTax")).toString()},
        {QStringLiteral("tax"), record},
    };
}

struct Sold {
    qint64 lineId = 0;
    qint64 productId = 0;
    double quantity = 0;
    double price = 0;
    double discountPercent = 0;
    qint64 deliveredCounter = 0;
};

// The stored line of `sold` priced with `taxes` (each as a line keeps it).
QJsonObject pricedLine(const Sold &sold, QJsonArray taxes, const QString &warehouseCode) {
    const double quantity = sold.quantity;
    const double lineNet = net(quantity, sold.price, sold.discountPercent);
    const TaxAmounts amounts = taxesOf(taxes, quantity, lineNet);
    for (qsizetype i = 0; i < taxes.size(); ++i) {
        QJsonObject tax = taxes.at(i).toObject();
        const double base = isTaxOnTax(tax) ? lineNet + amounts.ordinary : lineNet;
        tax.insert(QStringLiteral("id"), sold.lineId * 10 + i + 1);
        tax.insert(QStringLiteral("totalTax"),
                   Money::fromWire(amountOf(tax, quantity, base)).toStored());
        taxes.replace(i, tax);
    }
    return {
        {QStringLiteral("id"), sold.lineId},
        {QStringLiteral("productId"), sold.productId},
        {QStringLiteral("quantity"), quantity},
        {QStringLiteral("price"), sold.price},
        {QStringLiteral("discountPercent"), sold.discountPercent},
        {QStringLiteral("subtotal"), Money::fromWire(lineNet).toStored()},
        {QStringLiteral("discountTotal"),
         Money::fromWire(sold.price * quantity - lineNet).toStored()},
        {QStringLiteral("taxTotal"), Money::fromWire(amounts.ordinary + amounts.onTax).toStored()},
        {QStringLiteral("total"),
         Money::fromWire(lineNet + amounts.ordinary + amounts.onTax).toStored()},
        {QStringLiteral("warehouseCode"), warehouseCode},
        {QStringLiteral("deliveredCounter"), sold.deliveredCounter},
        {taxesKey, taxes},
    };
}
} // namespace

double OrderPricing::rounded(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

double OrderPricing::discountOf(const QJsonObject &client) {
    return client.value(QLatin1String("discount")).toDouble();
}

QJsonObject OrderPricing::line(qint64 lineId, qint64 productId, double quantity, double price,
                               double discountPercent, qint64 deliveredCounter,
                               const std::optional<QJsonArray> &keptTaxes) const {
    const QJsonObject &product = _store.row(QStringLiteral("products"), productId);
    const auto warehouse = _store.find(QStringLiteral("warehouses"),
                                       product.value(QLatin1String("warehouseId")).toInteger());

    // The line keeps the taxes as they were when it was first written.
    QJsonArray taxes;
    if (keptTaxes) {
        taxes = *keptTaxes;
    } else {
        const Records records(_store);
        for (const QJsonValue &taxId : product.value(QLatin1String("taxIds")).toArray()) {
            if (const auto tax = _store.find(QStringLiteral("taxes"), taxId.toInteger()))
                taxes.append(keptTax(records.tax(*tax)));
        }
    }
    return pricedLine({lineId, productId, quantity, price, discountPercent, deliveredCounter},
                      taxes,
                      warehouse ? warehouse->value(QLatin1String("code")).toString() : QString());
}

QJsonObject OrderPricing::repriced(qint64 lineId, const QJsonObject &billed, double quantity) {
    const QJsonObject product = billed.value(QLatin1String("product")).toObject();
    QJsonArray taxes;
    for (const QJsonValue &linked : product.value(taxesKey).toArray())
        taxes.append(keptTax(linked.toObject().value(QLatin1String("tax")).toObject()));
    return pricedLine({lineId, product.value(QLatin1String("id")).toInteger(), quantity,
                       billed.value(QLatin1String("price")).toDouble(),
                       billed.value(QLatin1String("discountPercent")).toDouble(), 0},
                      taxes, product.value(QLatin1String("warehouseCode")).toString());
}

QJsonArray OrderPricing::asProducts(const QJsonArray &lines) {
    QJsonArray products;
    for (const QJsonValue &value : lines) {
        const QJsonObject line = value.toObject();
        const qint64 productId = line.value(QLatin1String("productId")).toInteger();
        QJsonArray taxes;
        for (const QJsonValue &kept : line.value(taxesKey).toArray()) {
            const qint64 taxId = kept.toObject().value(QLatin1String("taxId")).toInteger();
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
    order.insert(QStringLiteral("clientDiscount"),
                 clientDiscount ? QJsonValue(*clientDiscount) : QJsonValue::Null);
    DocumentFigures::of(asProducts(order.value(QLatin1String("lines")).toArray()),
                        clientDiscount.value_or(0))
        .storeIn(order);
}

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

double OrderPricing::clientDiscountOf(const QJsonObject &order) const {
    if (order.contains(QLatin1String("clientDiscount")))
        return order.value(QLatin1String("clientDiscount")).toDouble();
    const auto client =
        _store.find(QStringLiteral("clients"), order.value(QLatin1String("clientId")).toInteger());
    return client ? discountOf(*client) : 0;
}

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
        if (!priced && order.contains(QLatin1String("figures")))
            continue;
        order.insert(QStringLiteral("lines"), lines);
        if (!priced) {
            // An order of an older file keeps its total.
            pricing.figuresOf(order).storeIn(order);
            store.replace(orders, pricing.withKeptTaxes(order));
            continue;
        }
        const auto client = store.find(QStringLiteral("clients"),
                                       order.value(QLatin1String("clientId")).toInteger());
        const QJsonValue discount =
            client ? client->value(QLatin1String("discount")) : QJsonValue();
        total(order,
              discount.isDouble() ? std::optional<double>(discount.toDouble()) : std::nullopt);
        store.replace(orders, order);
    }
}
