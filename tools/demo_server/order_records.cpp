/*
 * Turns stored orders into the JSON records that are sent out: a row for lists, a header with or
 * without its lines, and the form used for editing. A row wraps a header without lines, and a
 * header builds its lines through detail(). Amounts are copied from the order and its lines, never
 * worked out again, while products, clients and sellers are looked up as they are now. The small
 * functions at the top decide whether an order is open and how many units still wait; the store is
 * only read.
 */
#include "order_records.h"

#include "limits.h"
#include "store.h"

#include <QJsonArray>

#include <cmath>

namespace {
// A missing key gives an undefined value, which the conversions turn into 0, false or an empty
// text. Records of older orders therefore still carry the full set of keys.
QJsonValue field(const QJsonObject &stored, const char *key) {
    return stored.value(QLatin1String(key));
}
} // namespace

// The comparison is exact, and an order without a state counts as closed.
bool OrderRecords::isOpen(const QJsonObject &order) {
    const QString state = field(order, "state").toString();
    return state == QLatin1String("Active") || state == QLatin1String("Created");
}

qint64 OrderRecords::wholeUnits(double quantity) {
    // A stored quantity from before the limits were checked may be anything;
    // the cast below is defined only within range.
    if (!(quantity > 0))
        return 0;
    // Parts of a unit are dropped: 2.7 gives 2 and 0.5 gives 0. The limit is applied before the
    // cast, so an infinite quantity ends at the limit too. The test above is written as a negation
    // so that NaN, which fails every comparison, also gives 0.
    return qint64(std::floor(std::min(quantity, Limits::maxQuantity)));
}

// Never negative: 5 ordered and 3 delivered leave 2, while 5 ordered and 7 delivered leave 0. The
// ordered quantity is cut to whole units first, so 5.5 with 5 delivered has nothing waiting.
qint64 OrderRecords::waitingUnits(const QJsonObject &line) {
    const qint64 ordered = wholeUnits(field(line, "quantity").toDouble());
    return std::max<qint64>(0, ordered - field(line, "deliveredCounter").toInteger());
}

// The product is the present one and may have changed since the sale, so the price, discount and
// totals are taken from the line.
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
            {QStringLiteral("totalTax"), field(tax, "totalTax").toDouble()},
        });
    }
    // The product may be gone from the store. The line is still returned with its "productId" and
    // amounts, and "product" is null.
    const auto product =
        _store.find(QStringLiteral("products"), field(line, "productId").toInteger());
    // "orderStatus" is true once no whole unit waits. That includes a line of less than one unit,
    // such as 0.5, from the start.
    return {
        {QStringLiteral("id"), lineId},
        {QStringLiteral("companyId"), companyId},
        {QStringLiteral("orderHeaderId"), field(order, "id").toInteger()},
        {QStringLiteral("productId"), field(line, "productId").toInteger()},
        {QStringLiteral("quantity"), field(line, "quantity").toDouble()},
        {QStringLiteral("total"), field(line, "total").toDouble()},
        {QStringLiteral("discountTotal"), field(line, "discountTotal").toDouble()},
        {QStringLiteral("taxTotal"), field(line, "taxTotal").toDouble()},
        {QStringLiteral("subtotal"), field(line, "subtotal").toDouble()},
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

// `familyId` narrows only the lines. The totals stay those of the whole order, so with a filter
// the details need not add up to them.
QJsonObject OrderRecords::header(const QJsonObject &order, bool lines,
                                 std::optional<qint64> familyId) const {
    // Null means that the lines were not asked for; an empty array means that they were, but none
    // was there or none matched.
    QJsonValue details = QJsonValue::Null;
    if (lines) {
        QJsonArray kept;
        for (const QJsonValue &line : field(order, "lines").toArray()) {
            const auto product = _store.find(QStringLiteral("products"),
                                             field(line.toObject(), "productId").toInteger());
            // A line whose product is gone has no family to compare, so it drops out when a family
            // is asked for and stays in when none is.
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
        {QStringLiteral("total"), field(order, "total").toDouble()},
        {QStringLiteral("discountTotal"), field(order, "discountTotal").toDouble()},
        {QStringLiteral("taxTotal"), field(order, "taxTotal").toDouble()},
        {QStringLiteral("subtotal"), field(order, "subtotal").toDouble()},
        {QStringLiteral("comment"), Records::textOrNull(field(order, "comment"))},
        {QStringLiteral("state"), field(order, "state").toString()},
        {QStringLiteral("createdAt"), field(order, "createdAt").toString()},
        {QStringLiteral("orderDetails"), details},
        {QStringLiteral("seller"), _records.sellerOrNull(field(order, "sellerId"))},
        {QStringLiteral("secondSeller"), _records.sellerOrNull(field(order, "secondSellerId"))},
    };
}

// For lists: the header comes without lines, which spares a product lookup for each of them. A
// missing client leaves the name and the tax number empty, but the row is still returned.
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

// Gives the order as it is opened for editing. Unlike detail(), it needs the product itself, so a
// line whose product is gone is left out.
QJsonObject OrderRecords::edit(const QJsonObject &order) const {
    const QJsonObject &client =
        _store.row(QStringLiteral("clients"), field(order, "clientId").toInteger());
    QJsonArray products;
    QList<qint64> productIds;
    for (const QJsonValue &value : field(order, "lines").toArray()) {
        const QJsonObject line = value.toObject();
        const qint64 productId = field(line, "productId").toInteger();
        const auto stored = _store.find(QStringLiteral("products"), productId);
        if (!stored)
            continue;
        // Collected in line order and without removing repeats, so a product on two lines is
        // passed to priceRowsOf() twice.
        productIds.append(productId);
        // The product as the line sold it: its price and discount are the line's.
        QJsonObject product = _records.product(*stored);
        // Both are overwritten in this copy only; the stored product keeps its present price. A
        // product now at 12 but sold at 10 is shown here at 10.
        product.insert(QStringLiteral("price"), field(line, "price").toDouble());
        product.insert(QStringLiteral("discount"), field(line, "discountPercent").toDouble());
        // "total" here is the line's "subtotal", the net amount before taxes, whereas in detail()
        // "total" includes them.
        products.append(QJsonObject{
            {QStringLiteral("product"), product},
            {QStringLiteral("quantity"), field(line, "quantity").toDouble()},
            {QStringLiteral("price"), field(line, "price").toDouble()},
            {QStringLiteral("discount"), field(line, "discountPercent").toDouble()},
            {QStringLiteral("total"), field(line, "subtotal").toDouble()},
            {QStringLiteral("discountPercent"), field(line, "discountPercent").toDouble()},
        });
    }
    return {
        {QStringLiteral("id"), field(order, "id").toInteger()},
        {QStringLiteral("client"), _records.client(client)},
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
