#include "resources/orders/order_records.h"

#include "http/limits.h"
#include "resources/orders/order_pricing.h"
#include "store/money.h"
#include "store/store.h"

#include <QJsonArray>

#include <cmath>

namespace {
QJsonValue field(const QJsonObject &stored, const char *key) {
    return stored.value(QLatin1String(key));
}

// A stored amount (whole cents) as the wire carries it.
QJsonValue amount(const QJsonObject &stored, const char *key) {
    return Money::stored(stored, key).toWire();
}
} // namespace

bool OrderRecords::isOpen(const QJsonObject &order) {
    const QString state = field(order, "state").toString();
    return state == QLatin1String("Active") || state == QLatin1String("Created");
}

qint64 OrderRecords::wholeUnits(double quantity) {
    // A stored quantity from before the limits were checked may be anything;
    // the cast below is defined only within range.
    if (!(quantity > 0))
        return 0;
    return qint64(std::floor(std::min(quantity, Limits::maxQuantity)));
}

qint64 OrderRecords::waitingUnits(const QJsonObject &line) {
    const qint64 ordered = wholeUnits(field(line, "quantity").toDouble());
    return std::max<qint64>(0, ordered - field(line, "deliveredCounter").toInteger());
}

QJsonObject OrderRecords::detail(const QJsonObject &order, const QJsonObject &line) const {
    const qint64 lineId = field(line, "id").toInteger();
    const qint64 companyId = field(_store.company(), "id").toInteger();
    QJsonArray taxes;
    for (const QJsonValue &value : field(line, "taxes").toArray()) {
        const QJsonObject tax = value.toObject();
        taxes.append(QJsonObject{
            {QStringLiteral("id"), field(tax, "id").toInteger()},
            {QStringLiteral("companyId"), companyId},
            {QStringLiteral("orderDetailId"), lineId},
            {QStringLiteral("taxId"), field(tax, "taxId").toInteger()},
            {QStringLiteral("value"), field(tax, "value").toDouble()},
            {QStringLiteral("useValue"), field(tax, "useValue").toBool()},
            {QStringLiteral("totalTax"), amount(tax, "totalTax")},
        });
    }
    const auto product =
        _store.find(QStringLiteral("products"), field(line, "productId").toInteger());
    return {
        {QStringLiteral("id"), lineId},
        {QStringLiteral("companyId"), companyId},
        {QStringLiteral("orderHeaderId"), field(order, "id").toInteger()},
        {QStringLiteral("productId"), field(line, "productId").toInteger()},
        {QStringLiteral("quantity"), field(line, "quantity").toDouble()},
        {QStringLiteral("total"), amount(line, "total")},
        {QStringLiteral("discountTotal"), amount(line, "discountTotal")},
        {QStringLiteral("taxTotal"), amount(line, "taxTotal")},
        {QStringLiteral("subtotal"), amount(line, "subtotal")},
        {QStringLiteral("warehouseCode"), field(line, "warehouseCode").toString()},
        {QStringLiteral("orderTaxDetails"), taxes},
        {QStringLiteral("product"),
         product ? QJsonValue(_records.product(*product)) : QJsonValue::Null},
        {QStringLiteral("deliveredCounter"), field(line, "deliveredCounter").toInteger()},
        {QStringLiteral("orderStatus"), waitingUnits(line) == 0},
        {QStringLiteral("discountPercent"), field(line, "discountPercent").toDouble()},
        {QStringLiteral("price"), field(line, "price").toDouble()},
    };
}

QJsonObject OrderRecords::header(const QJsonObject &order, bool lines,
                                 std::optional<qint64> familyId) const {
    QJsonValue details = QJsonValue::Null;
    if (lines) {
        QJsonArray kept;
        for (const QJsonValue &line : field(order, "lines").toArray()) {
            const auto product = _store.find(QStringLiteral("products"),
                                             field(line.toObject(), "productId").toInteger());
            if (familyId && (!product || field(*product, "familyId").toInteger() != *familyId))
                continue;
            kept.append(detail(order, line.toObject()));
        }
        details = kept;
    }
    return {
        {QStringLiteral("id"), field(order, "id").toInteger()},
        {QStringLiteral("companyId"), field(_store.company(), "id").toInteger()},
        {QStringLiteral("userId"), field(order, "userId").toString()},
        {QStringLiteral("clientId"), field(order, "clientId").toInteger()},
        {QStringLiteral("client"), QJsonValue::Null},
        {QStringLiteral("orderNumber"), field(order, "orderNumber").toString()},
        {QStringLiteral("total"), amount(order, "total")},
        {QStringLiteral("discountTotal"), amount(order, "discountTotal")},
        {QStringLiteral("taxTotal"), amount(order, "taxTotal")},
        {QStringLiteral("subtotal"), amount(order, "subtotal")},
        {QStringLiteral("comment"), Records::textOrNull(field(order, "comment"))},
        {QStringLiteral("state"), field(order, "state").toString()},
        {QStringLiteral("createdAt"), field(order, "createdAt").toString()},
        {QStringLiteral("orderDetails"), details},
        {QStringLiteral("seller"), _records.sellerOrNull(field(order, "sellerId"))},
        {QStringLiteral("secondSeller"), _records.sellerOrNull(field(order, "secondSellerId"))},
    };
}

QJsonObject OrderRecords::row(const QJsonObject &order) const {
    const auto client =
        _store.find(QStringLiteral("clients"), field(order, "clientId").toInteger());
    return {
        {QStringLiteral("order"), header(order, false)},
        {QStringLiteral("clientId"), field(order, "clientId").toInteger()},
        {QStringLiteral("clientName"), client ? field(*client, "name").toString() : QString()},
        {QStringLiteral("clientRuc"), client ? field(*client, "ruc").toString() : QString()},
        {QStringLiteral("sendToERP"), field(order, "sendToERP").toBool()},
        {QStringLiteral("errorErp"), Records::textOrNull(field(order, "errorErp"))},
    };
}

QJsonObject OrderRecords::edit(const QJsonObject &order, Taxes taxes) const {
    const QJsonObject &client =
        _store.row(QStringLiteral("clients"), field(order, "clientId").toInteger());
    const OrderPricing pricing(_store);
    const QJsonObject kept = pricing.withKeptTaxes(order);
    const QJsonArray keptLines = OrderPricing::asProducts(field(kept, "lines").toArray());
    QJsonArray products;
    QList<qint64> productIds;
    const QJsonArray lines = field(order, "lines").toArray();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QJsonObject line = lines.at(i).toObject();
        const qint64 productId = field(line, "productId").toInteger();
        const auto stored = _store.find(QStringLiteral("products"), productId);
        if (!stored)
            continue;
        productIds.append(productId);
        // The product as the line sold it: its price and discount are the
        // line's, and its taxes those the line was priced with.
        QJsonObject product = _records.product(*stored);
        product.insert(QStringLiteral("price"), field(line, "price").toDouble());
        product.insert(QStringLiteral("discount"), field(line, "discountPercent").toDouble());
        if (taxes == Taxes::AsPriced)
            product.insert(QStringLiteral("taxes"),
                           field(field(keptLines.at(i).toObject(), "product").toObject(), "taxes"));
        products.append(QJsonObject{
            {QStringLiteral("product"), product},
            {QStringLiteral("quantity"), field(line, "quantity").toDouble()},
            {QStringLiteral("price"), field(line, "price").toDouble()},
            {QStringLiteral("discount"), field(line, "discountPercent").toDouble()},
            {QStringLiteral("total"), amount(line, "subtotal")},
            {QStringLiteral("discountPercent"), field(line, "discountPercent").toDouble()},
        });
    }
    QJsonObject shownClient = _records.client(client);
    // The discount the order was priced with, while it keeps its client.
    if (taxes == Taxes::AsPriced &&
        pricing.clientDiscountOf(order) != OrderPricing::discountOf(shownClient))
        shownClient.insert(QStringLiteral("discount"), pricing.clientDiscountOf(order));
    return {
        {QStringLiteral("id"), field(order, "id").toInteger()},
        {QStringLiteral("client"), shownClient},
        {QStringLiteral("products"), products},
        {QStringLiteral("numberOrder"), field(order, "orderNumber").toString()},
        {QStringLiteral("orderDate"), field(order, "createdAt").toString()},
        {QStringLiteral("state"), field(order, "state").toString()},
        {QStringLiteral("comment"), Records::textOrNull(field(order, "comment"))},
        {QStringLiteral("seller"), _records.sellerOrNull(field(order, "sellerId"))},
        {QStringLiteral("secondSeller"), _records.sellerOrNull(field(order, "secondSellerId"))},
        {QStringLiteral("fileName"), QJsonValue::Null},
        {QStringLiteral("pricesList"), _records.priceRowsOf(productIds)},
        {QStringLiteral("searchClientRuc"), field(client, "ruc").toString()},
    };
}
