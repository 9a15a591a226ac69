#include "order_pricing.h"

#include "store.h"

#include <QJsonArray>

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
    return value / 100 * base;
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
    return gross - discountPercent / 100 * gross;
}
} // namespace

double OrderPricing::rounded(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

QJsonObject OrderPricing::line(qint64 lineId, qint64 productId, double quantity, double price,
                               double discountPercent, qint64 deliveredCounter) const {
    const QJsonObject &product = _store.row(QStringLiteral("products"), productId);
    const auto warehouse = _store.find(QStringLiteral("warehouses"),
                                       product.value(QLatin1String("warehouseId")).toInteger());
    const double lineNet = net(quantity, price, discountPercent);

    // The line keeps the taxes as they were when it was written.
    QJsonArray taxes;
    int position = 0;
    for (const QJsonValue &taxId : product.value(QLatin1String("taxIds")).toArray()) {
        const auto tax = _store.find(QStringLiteral("taxes"), taxId.toInteger());
        if (!tax)
            continue;
        QJsonObject kept{
            {QStringLiteral("id"), lineId * 10 + (++position)},
            {QStringLiteral("taxId"), taxId.toInteger()},
            {QStringLiteral("value"), tax->value(QLatin1String("value")).toDouble()},
            {QStringLiteral("useValue"), tax->value(QLatin1String("useValue")).toBool()},
            {QStringLiteral("taxOnTax"), tax->value(QLatin1String("taxOnTax")).toString()},
        };
        taxes.append(kept);
    }
    const TaxAmounts amounts = taxesOf(taxes, quantity, lineNet);
    const double ordinaryBase = lineNet;
    for (qsizetype i = 0; i < taxes.size(); ++i) {
        QJsonObject tax = taxes.at(i).toObject();
        const double base = isTaxOnTax(tax) ? ordinaryBase + amounts.ordinary : ordinaryBase;
        tax.insert(QStringLiteral("totalTax"), rounded(amountOf(tax, quantity, base), 4));
        taxes.replace(i, tax);
    }

    return {
        {QStringLiteral("id"), lineId},
        {QStringLiteral("productId"), productId},
        {QStringLiteral("quantity"), quantity},
        {QStringLiteral("price"), price},
        {QStringLiteral("discountPercent"), discountPercent},
        {QStringLiteral("subtotal"), rounded(lineNet, 4)},
        {QStringLiteral("discountTotal"), rounded(price * quantity - lineNet, 4)},
        {QStringLiteral("taxTotal"), rounded(amounts.ordinary + amounts.onTax, 4)},
        {QStringLiteral("total"), rounded(lineNet + amounts.ordinary + amounts.onTax, 4)},
        {QStringLiteral("warehouseCode"),
         warehouse ? warehouse->value(QLatin1String("code")).toString() : QString()},
        {QStringLiteral("deliveredCounter"), deliveredCounter},
        {taxesKey, taxes},
    };
}

QJsonObject OrderPricing::repriced(const QJsonObject &line, double quantity) {
    const double price = line.value(QLatin1String("price")).toDouble();
    const double discountPercent = line.value(QLatin1String("discountPercent")).toDouble();
    const double lineNet = net(quantity, price, discountPercent);
    QJsonArray taxes = line.value(taxesKey).toArray();
    const TaxAmounts amounts = taxesOf(taxes, quantity, lineNet);
    for (qsizetype i = 0; i < taxes.size(); ++i) {
        QJsonObject tax = taxes.at(i).toObject();
        const double base = isTaxOnTax(tax) ? lineNet + amounts.ordinary : lineNet;
        tax.insert(QStringLiteral("totalTax"), rounded(amountOf(tax, quantity, base), 4));
        taxes.replace(i, tax);
    }
    QJsonObject priced = line;
    priced.insert(QStringLiteral("quantity"), quantity);
    priced.insert(QStringLiteral("subtotal"), rounded(lineNet, 4));
    priced.insert(QStringLiteral("discountTotal"), rounded(price * quantity - lineNet, 4));
    priced.insert(QStringLiteral("taxTotal"), rounded(amounts.ordinary + amounts.onTax, 4));
    priced.insert(QStringLiteral("total"), rounded(lineNet + amounts.ordinary + amounts.onTax, 4));
    priced.insert(QStringLiteral("deliveredCounter"), 0);
    priced.insert(taxesKey, taxes);
    return priced;
}

void OrderPricing::total(QJsonObject &order, std::optional<double> sentDiscount) const {
    const auto client =
        _store.find(QStringLiteral("clients"), order.value(QLatin1String("clientId")).toInteger());
    const double clientDiscount =
        sentDiscount ? *sentDiscount
                     : (client ? client->value(QLatin1String("discount")).toDouble() : 0.0);
    const double share = clientDiscount / 100;

    double subtotal = 0;
    double taxedSum = 0;
    double lineDiscounts = 0;
    double taxTotal = 0;
    double netsAndTaxesOnNets = 0;
    for (const QJsonValue &value : order.value(QLatin1String("lines")).toArray()) {
        const QJsonObject line = value.toObject();
        const double quantity = line.value(QLatin1String("quantity")).toDouble();
        const double price = line.value(QLatin1String("price")).toDouble();
        const double discount = line.value(QLatin1String("discountPercent")).toDouble();
        const QJsonArray taxes = line.value(taxesKey).toArray();
        const double lineNet = net(quantity, price, discount);
        const TaxAmounts amounts = taxesOf(taxes, quantity, lineNet);
        subtotal += lineNet;
        taxedSum += lineNet + amounts.ordinary + amounts.onTax;
        lineDiscounts += price * (discount / 100) * quantity;
        // The client's discount comes off each line's net before its taxes.
        const TaxAmounts discounted =
            taxesOf(taxes, quantity, net(quantity, price, discount + clientDiscount));
        taxTotal += discounted.ordinary + discounted.onTax;
        TaxAmounts onNetOnly;
        for (const QJsonValue &tax : taxes) {
            if (isTaxOnTax(tax.toObject()))
                onNetOnly.onTax += amountOf(tax.toObject(), quantity, lineNet);
        }
        netsAndTaxesOnNets += lineNet + onNetOnly.onTax;
    }
    double discountTotal = lineDiscounts + lineDiscounts * share;
    if (discountTotal <= 0)
        discountTotal = lineDiscounts * share + netsAndTaxesOnNets * share;

    order.insert(QStringLiteral("subtotal"), rounded(subtotal, 4));
    order.insert(QStringLiteral("discountTotal"), rounded(discountTotal, 3));
    order.insert(QStringLiteral("taxTotal"), rounded(taxTotal, 3));
    order.insert(QStringLiteral("total"), rounded(taxedSum - share * taxedSum, 4));
}

void OrderPricing::completeStored(Store &store) {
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
        if (!priced && order.contains(QLatin1String("total")))
            continue;
        order.insert(QStringLiteral("lines"), lines);
        pricing.total(order);
        store.replace(orders, order);
    }
}
