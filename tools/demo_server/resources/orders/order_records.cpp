/*
 * Turns stored orders into the JSON the client reads, in three shapes: list row, header with or
 * without lines, and the whole order as the editor opens it. Amounts are taken as stored and only
 * changed to their wire form; nothing is priced again. Related records are looked up as they are
 * now, so a product or client may have changed or gone since the order was written. Only the
 * editor's shape goes through OrderPricing, to put back the taxes and client discount the order
 * was priced with.
 */
#include "resources/orders/order_records.h"

#include "resources/orders/order_pricing.h"
#include "store/money.h"
#include "store/rows/document_row.h"
#include "store/rows/product_row.h"
#include "store/store.h"

#include <QJsonArray>

// The comparison is exact and case-sensitive; every other state, an empty one included, counts as
// closed.
bool OrderRecords::isOpen(const OrderRow &order) {
    const QString state = order.state();
    return state == QLatin1String("Active") || state == QLatin1String("Created");
}

// Builds one line for header(). Amounts and tax charges are the line's own, while "product" is the
// record as it is now, or null when it is gone, so its price can differ from the line's.
// "orderStatus" is true once no unit of the line waits to be served.
QJsonObject OrderRecords::detail(const OrderRow &order, const OrderLineRow &line) const {
    const qint64 lineId = line.id();
    const qint64 companyId = StoredRow(_store.company()).id();
    QJsonArray taxes;
    for (const QJsonValue &value : line.taxes()) {
        const StoredRow tax = value.toObject();
        taxes.append(QJsonObject{
            {QStringLiteral("id"), tax.id()},
            {QStringLiteral("companyId"), companyId},
            {QStringLiteral("orderDetailId"), lineId},
            {QStringLiteral("taxId"), tax.integer("taxId")},
            {QStringLiteral("value"), tax.number("value")},
            {QStringLiteral("useValue"), tax.flag("useValue")},
            {QStringLiteral("totalTax"), tax.amount("totalTax").toWire()},
        });
    }
    const std::optional<ProductRow> product =
        _store.find(QStringLiteral("products"), line.productId());
    return {
        {QStringLiteral("id"), lineId},
        {QStringLiteral("companyId"), companyId},
        {QStringLiteral("orderHeaderId"), order.id()},
        {QStringLiteral("productId"), line.productId()},
        {QStringLiteral("quantity"), line.quantity()},
        {QStringLiteral("total"), line.total().toWire()},
        {QStringLiteral("discountTotal"), line.discountTotal().toWire()},
        {QStringLiteral("taxTotal"), line.taxTotal().toWire()},
        {QStringLiteral("subtotal"), line.subtotal().toWire()},
        {QStringLiteral("warehouseCode"), line.warehouseCode()},
        {QStringLiteral("orderTaxDetails"), taxes},
        {QStringLiteral("product"),
         product ? QJsonValue(_records.product(*product)) : QJsonValue::Null},
        {QStringLiteral("deliveredCounter"), line.deliveredCounter()},
        {QStringLiteral("orderStatus"), line.waitingUnits() == 0},
        {QStringLiteral("discountPercent"), line.discountPercent()},
        {QStringLiteral("price"), line.price()},
    };
}

// Null "orderDetails" means the lines were not asked for; an empty array means that none matched.
// A family narrows only the lines: the totals remain those of the whole order. "client" is left
// null for the caller to fill in, as the kitchen board does.
QJsonObject OrderRecords::header(const OrderRow &order, bool lines,
                                 std::optional<qint64> familyId) const {
    QJsonValue details = QJsonValue::Null;
    if (lines) {
        QJsonArray kept;
        for (const QJsonValue &value : order.lines()) {
            const OrderLineRow line = value.toObject();
            const std::optional<StoredRow> product =
                _store.find(QStringLiteral("products"), line.productId());
            // With a family given, a line whose product is gone is dropped, since its family
            // cannot be known. Without one, the line stays and its product is null.
            if (familyId && (!product || product->integer("familyId") != *familyId))
                continue;
            kept.append(detail(order, line));
        }
        details = kept;
    }
    return {
        {QStringLiteral("id"), order.id()},
        {QStringLiteral("companyId"), StoredRow(_store.company()).id()},
        {QStringLiteral("userId"), order.userId()},
        {QStringLiteral("clientId"), order.clientId()},
        {QStringLiteral("client"), QJsonValue::Null},
        {QStringLiteral("orderNumber"), order.orderNumber()},
        {QStringLiteral("total"), order.total().toWire()},
        {QStringLiteral("discountTotal"), order.discountTotal().toWire()},
        {QStringLiteral("taxTotal"), order.taxTotal().toWire()},
        {QStringLiteral("subtotal"), order.subtotal().toWire()},
        {QStringLiteral("comment"), Records::textOrNull(order.value("comment"))},
        {QStringLiteral("state"), order.state()},
        {QStringLiteral("createdAt"), order.createdAt()},
        {QStringLiteral("orderDetails"), details},
        {QStringLiteral("seller"), _records.sellerOrNull(order.value("sellerId"))},
        {QStringLiteral("secondSeller"), _records.sellerOrNull(order.value("secondSellerId"))},
    };
}

// The order goes in without its lines to keep the list light. If the client is gone, the row still
// appears, with an empty name and RUC.
QJsonObject OrderRecords::row(const OrderRow &order) const {
    const std::optional<StoredRow> client =
        _store.find(QStringLiteral("clients"), order.clientId());
    return {
        {QStringLiteral("order"), header(order, false)},
        {QStringLiteral("clientId"), order.clientId()},
        {QStringLiteral("clientName"), client ? client->text("name") : QString()},
        {QStringLiteral("clientRuc"), client ? client->text("ruc") : QString()},
        {QStringLiteral("sendToERP"), order.flag("sendToERP")},
        {QStringLiteral("errorErp"), Records::textOrNull(order.value("errorErp"))},
    };
}

// Unlike row(), this fetches the client with row() of the store rather than find(), so it has no
// branch for an order whose client is gone.
QJsonObject OrderRecords::edit(const OrderRow &order, Taxes taxes) const {
    const StoredRow client = _store.row(QStringLiteral("clients"), order.clientId());
    const OrderPricing pricing(_store);
    // Lines written before taxes kept their records are completed in a copy; the stored order is
    // not changed by opening it.
    const OrderRow kept = pricing.withKeptTaxes(order.json());
    const QJsonArray keptLines = OrderPricing::asProducts(kept.lines());
    QJsonArray products;
    QList<qint64> productIds;
    const QJsonArray lines = order.lines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const OrderLineRow line = lines.at(i).toObject();
        const qint64 productId = line.productId();
        const std::optional<ProductRow> stored = _store.find(QStringLiteral("products"), productId);
        // A line whose product is gone cannot be shown in the editor and is left out, so the
        // products may be fewer than the order's lines and their amounts may not add up to its
        // total.
        if (!stored)
            continue;
        // A product sold on two lines is added twice, so the list passed to priceRowsOf() can hold
        // duplicates.
        productIds.append(productId);
        // The product as the line sold it: its price and discount are the
        // line's, and its taxes those the line was priced with.
        QJsonObject product = _records.product(*stored);
        product.insert(QStringLiteral("price"), line.price());
        product.insert(QStringLiteral("discount"), line.discountPercent());
        // With Taxes::Current the product keeps the taxes its record gave it. Price and discount
        // are the line's in both modes.
        if (taxes == Taxes::AsPriced)
            product.insert(
                QStringLiteral("taxes"),
                StoredRow(DocumentLineRow(keptLines.at(i).toObject()).product()).value("taxes"));
        // "total" here is the line's net amount, after its discount and before tax, whereas
        // detail() sends the taxed amount under the same key.
        products.append(QJsonObject{
            {QStringLiteral("product"), product},
            {QStringLiteral("quantity"), line.quantity()},
            {QStringLiteral("price"), line.price()},
            {QStringLiteral("discount"), line.discountPercent()},
            {QStringLiteral("total"), line.subtotal().toWire()},
            {QStringLiteral("discountPercent"), line.discountPercent()},
        });
    }
    // Only this copy is altered, never the client's record. If an order was priced at 10 percent
    // and the client now has 5, the view shows 10, while a new document made with Taxes::Current
    // shows 5. When both agree, the record's own value is left as it is, so a missing discount
    // does not turn into 0.
    QJsonObject shownClient = _records.client(client);
    // The discount the order was priced with, while it keeps its client.
    if (taxes == Taxes::AsPriced &&
        pricing.clientDiscountOf(order.json()) != OrderPricing::discountOf(shownClient))
        shownClient.insert(QStringLiteral("discount"), pricing.clientDiscountOf(order.json()));
    return {
        {QStringLiteral("id"), order.id()},
        {QStringLiteral("client"), shownClient},
        {QStringLiteral("products"), products},
        {QStringLiteral("numberOrder"), order.orderNumber()},
        {QStringLiteral("orderDate"), order.createdAt()},
        {QStringLiteral("state"), order.state()},
        {QStringLiteral("comment"), Records::textOrNull(order.value("comment"))},
        {QStringLiteral("seller"), _records.sellerOrNull(order.value("sellerId"))},
        {QStringLiteral("secondSeller"), _records.sellerOrNull(order.value("secondSellerId"))},
        {QStringLiteral("fileName"), QJsonValue::Null},
        {QStringLiteral("pricesList"), _records.priceRowsOf(productIds)},
        {QStringLiteral("searchClientRuc"), client.text("ruc")},
    };
}
