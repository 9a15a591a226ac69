// The kitchen board: the open orders with units still to serve, oldest first,
// narrowed to one product family on request, and the delivery of one unit.
#include "resources/kitchen/kitchen_routes.h"
#include "http/refusal.h"
#include "resources/orders/order_records.h"
#include "resources/shared/records.h"
#include "store/store.h"

#include <QJsonArray>

#include <algorithm>

namespace {
const QString ordersTable = QStringLiteral("orders");

QJsonValue firstParameterOfType(const Store &store, const QString &type) {
    for (const QJsonObject &parameter : store.rows(QStringLiteral("parameters"))) {
        if (parameter.value(QLatin1String("type")).toString() == type)
            return Records(store).parameter(parameter);
    }
    return QJsonValue::Null;
}

// Whether a line of the order, of the family when one is given, waits for units.
bool waits(const Store &store, const QJsonObject &order, std::optional<qint64> familyId) {
    const QJsonArray lines = order.value(QLatin1String("lines")).toArray();
    return std::any_of(lines.begin(), lines.end(), [&](const QJsonValue &value) {
        const QJsonObject line = value.toObject();
        if (OrderRecords::waitingUnits(line) == 0)
            return false;
        if (!familyId)
            return true;
        const auto product = store.find(QStringLiteral("products"),
                                        line.value(QLatin1String("productId")).toInteger());
        return product && product->value(QLatin1String("familyId")).toInteger() == *familyId;
    });
}
} // namespace

namespace kitchen {

Reply board(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    const QString familyName = body.optionalText("family").value_or(QString());
    const Records records(r.store);

    std::optional<qint64> familyId;
    QJsonValue applied = QJsonValue::Null;
    for (const QJsonObject &family : r.store.rows(QStringLiteral("families"))) {
        if (!familyName.isEmpty() && family.value(QLatin1String("name"))
                                             .toString()
                                             .compare(familyName, Qt::CaseInsensitive) == 0) {
            familyId = family.value(QLatin1String("id")).toInteger();
            applied = family.value(QLatin1String("name"));
        }
    }

    QList<QJsonObject> waiting;
    for (const QJsonObject &order : r.store.where(ordersTable, QStringLiteral("open"), 1)) {
        if (waits(r.store, order, familyId))
            waiting.append(order);
    }
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const QJsonObject &a, const QJsonObject &b) {
                         return a.value(QLatin1String("createdAt")).toString() <
                                b.value(QLatin1String("createdAt")).toString();
                     });
    const OrderRecords orderRecords(r.store);
    QJsonArray orders;
    for (const QJsonObject &order : waiting) {
        // The kitchen's cards name whom the order is for.
        QJsonObject header = orderRecords.header(order, true, familyId);
        if (const auto client = r.store.find(QStringLiteral("clients"),
                                             order.value(QLatin1String("clientId")).toInteger()))
            header.insert(QStringLiteral("client"), records.client(*client));
        orders.append(header);
    }

    return Reply::json(QJsonObject{
        {QStringLiteral("orders"), orders},
        {QStringLiteral("family"), applied},
        {QStringLiteral("sellerTag"), firstParameterOfType(r.store, QStringLiteral("seller_1"))},
        {QStringLiteral("SecondSellerTag"),
         firstParameterOfType(r.store, QStringLiteral("seller_2"))},
        {QStringLiteral("families"),
         records.all(QStringLiteral("families"),
                     [&](const QJsonObject &row) { return records.family(row); })},
        {QStringLiteral("isFamilySelected"), body.flag("isFamilySelected", false)},
    });
}

// One unit of the line "id" (a line of an order, not the order) is served.
Reply serveUnit(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    const qint64 lineId = body.integer("id");
    const qint64 productId = body.integer("productId");
    for (QJsonObject order : r.store.linked(ordersTable, QStringLiteral("lines.id"), lineId)) {
        QJsonArray lines = order.value(QLatin1String("lines")).toArray();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QJsonObject line = lines.at(i).toObject();
            if (line.value(QLatin1String("id")).toInteger() != lineId)
                continue;
            if (line.value(QLatin1String("productId")).toInteger() != productId)
                throw Refusal::badInput(
                    QStringLiteral("Line %1 is not of product %2.").arg(lineId).arg(productId));
            if (!OrderRecords::isOpen(order) || OrderRecords::waitingUnits(line) == 0)
                throw Refusal::badInput(
                    QStringLiteral("Line %1 has no unit left to serve.").arg(lineId));
            line.insert(QStringLiteral("deliveredCounter"),
                        line.value(QLatin1String("deliveredCounter")).toInteger() + 1);
            lines.replace(i, line);
            order.insert(QStringLiteral("lines"), lines);
            r.store.replace(ordersTable, order);
            return Reply::done();
        }
    }
    throw Refusal::notFound(QStringLiteral("No order has a line %1.").arg(lineId));
}

} // namespace kitchen
