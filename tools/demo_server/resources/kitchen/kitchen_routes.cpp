// The kitchen board: the orders with units still to serve, oldest first,
// narrowed to one product family on request, and the delivery of one unit. An
// order invoiced at once (paid first) is completed before it is cooked: the
// kitchen serves it all the same; a cancelled one is not cooked.
#include "resources/kitchen/kitchen_routes.h"
#include "contract/api_operations.h"
#include "http/refusal.h"
#include "resources/orders/order_records.h"
#include "resources/shared/records.h"
#include "store/store.h"

#include <QJsonArray>

#include <algorithm>

namespace {
const QString ordersTable = QStringLiteral("orders");

QJsonValue firstParameterOfType(const Store &store, const QString &type) {
    for (const StoredRow parameter : store.rows(QStringLiteral("parameters"))) {
        if (parameter.text("type") == type)
            return Records(store).parameter(parameter);
    }
    return QJsonValue::Null;
}

// Whether a line of the order, of the family when one is given, waits for units.
bool waits(const Store &store, const OrderRow &order, std::optional<qint64> familyId) {
    const QJsonArray lines = order.lines();
    return std::any_of(lines.begin(), lines.end(), [&](const QJsonValue &value) {
        const OrderLineRow line = value.toObject();
        if (line.waitingUnits() == 0)
            return false;
        if (!familyId)
            return true;
        const std::optional<StoredRow> product =
            store.find(QStringLiteral("products"), line.productId());
        return product && product->integer("familyId") == *familyId;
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
    for (const StoredRow family : r.store.rows(QStringLiteral("families"))) {
        if (!familyName.isEmpty() &&
            family.text("name").compare(familyName, Qt::CaseInsensitive) == 0) {
            familyId = family.id();
            applied = family.value("name");
        }
    }

    QList<OrderRow> waiting;
    for (const OrderRow order : r.store.where(ordersTable, QStringLiteral("kitchen_waiting"), 1)) {
        if (waits(r.store, order, familyId))
            waiting.append(order);
    }
    std::stable_sort(waiting.begin(), waiting.end(), [](const OrderRow &a, const OrderRow &b) {
        return a.createdAt() < b.createdAt();
    });
    const OrderRecords orderRecords(r.store);
    QJsonArray orders;
    for (const OrderRow &order : waiting) {
        // The kitchen's cards name whom the order is for.
        QJsonObject header = orderRecords.header(order, true, familyId);
        if (const auto client = r.store.find(QStringLiteral("clients"), order.clientId()))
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
        QJsonArray lines = OrderRow(order).lines();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const OrderLineRow line = lines.at(i).toObject();
            if (line.id() != lineId)
                continue;
            if (line.productId() != productId)
                throw Refusal::badInput(
                    QStringLiteral("Line %1 is not of product %2.").arg(lineId).arg(productId));
            if (!OrderRow(order).waitsInKitchen() || line.waitingUnits() == 0)
                throw Refusal::badInput(
                    QStringLiteral("Line %1 has no unit left to serve.").arg(lineId));
            QJsonObject served = line.json();
            served.insert(QStringLiteral("deliveredCounter"), line.deliveredCounter() + 1);
            lines.replace(i, served);
            order.insert(QStringLiteral("lines"), lines);
            r.store.replace(ordersTable, order);
            return Reply::done();
        }
    }
    throw Refusal::notFound(QStringLiteral("No order has a line %1.").arg(lineId));
}

} // namespace kitchen

void addKitchenRoutes(Routes &routes) {
    routes.add(api("POST /Kitchen/fetchOrders"), kitchen::board);
    routes.add(api("POST /Kitchen/updateOrder"), kitchen::serveUnit);
}
