/*
 * Checks the lines sent for a new document and prices them. SentLines::priced reads each line
 * through SentLine, has OrderPricing price it, and builds two arrays side by side: the priced
 * lines and the lines to show. The document's figures are then taken from the shown lines. A line
 * out of range throws, so no partly priced result is returned.
 */
#include "resources/documents/sent_lines.h"

#include "contract/shared/limits.h"
#include "http/refusal.h"
#include "resources/orders/order_pricing.h"
#include "resources/shared/records.h"
#include "store/store.h"

#include <cmath>

SentLine SentLine::read(const Fields &product) {
    return checked({product.integer("productId"), product.number("quantity"),
                    product.number("price"), product.number("discount")});
}

// Both read and of end here, so the limits hold whichever way a line arrives.
SentLine SentLine::checked(const SentLine &line) {
    const double quantity = line.quantity;
    const double price = line.price;
    // Steps count the quantity in its smallest unit and must come out whole. With 7 decimals, 0.5
    // is 5000000 steps and passes, while 0.00000015 is 1.5 steps, half a step off, and is refused.
    const double discount = line.discount;
    // A quantity has at most the decimals the program lets be typed: 1e-300
    // units is no quantity.
    const double steps = quantity * std::pow(10.0, Limits::quantityDecimals);
    // (The tolerance is the rounding of the multiplication, up to a million units.)
    const bool typeable =
        std::round(steps) >= 1 && std::fabs(steps - std::round(steps)) < 1e-3 + steps * 1e-13;
    if (quantity <= 0 || quantity > Limits::maxQuantity || !typeable || price < 0 ||
        price > Limits::maxAmount || discount < 0 || discount > 100)
        throw Refusal::badInput(
            QStringLiteral("A line needs a quantity above 0 and at most %1 with at most 7 "
                           "decimals, a price from 0 to %2 and a discount from 0 to 100.")
                .arg(QString::number(Limits::maxQuantity, 'g', 12),
                     QString::number(Limits::maxAmount, 'g', 12)));
    return line;
}

SentLines SentLines::priced(const Store &store, qint64 clientId, const QList<Fields> &products,
                            const QString &emptyRefusal) {
    if (products.isEmpty())
        throw Refusal::badInput(emptyRefusal);
    const Records records(store);
    const OrderPricing pricing(store);
    SentLines sent;
    QJsonArray stored;
    qint64 lineId = 1;
    for (const Fields &product : products) {
        const SentLine sentLine = SentLine::read(product);
        const QJsonObject line = pricing.line(lineId++, sentLine.productId, sentLine.quantity,
                                              sentLine.price, sentLine.discount, 0);
        stored.append(line);
        QJsonObject record =
            records.product(store.row(QStringLiteral("products"), sentLine.productId));
        // The sent price and discount replace those of the product's record, so the nested product
        // agrees with the line around it.
        record.insert(QStringLiteral("price"), sentLine.price);
        record.insert(QStringLiteral("discount"), sentLine.discount);
        sent.shown.append(
            QJsonObject{{QStringLiteral("product"), record},
                        {QStringLiteral("quantity"), sentLine.quantity},
                        {QStringLiteral("price"), sentLine.price},
                        {QStringLiteral("discount"), sentLine.discount},
                        {QStringLiteral("total"), line.value(QLatin1String("subtotal"))},
                        {QStringLiteral("discountPercent"), sentLine.discount}});
    }
    // Has to follow the loop, since it adds up the shown lines.
    sent.figures = DocumentFigures::of(
        sent.shown, OrderPricing::discountOf(store.row(QStringLiteral("clients"), clientId)));
    sent.lines = stored;
    return sent;
}

QJsonValue sentSeller(const Store &store, const std::optional<qint64> &id) {
    // An id of 0 means no seller, just like a missing one, and is not looked up.
    if (!id || *id == 0)
        return QJsonValue::Null;
    return Records(store).sellerOrNull(QJsonValue(*id));
}
