/*
 * Supplies the order table's sort keys and reads its rows from JSON.
 */
#include "records/orders/order_model.h"

#include "platform/json/json_record.h"

// The list is built on the first call and then shared, so the returned reference stays valid.
const QStringList &OrderModel::attributes() {
    static const QStringList keys{"Order.OrderNumber", "ClientName",  "ClientId",
                                  "Order.CreatedAt",   "Order.Total", "Order.State"};
    return keys;
}

OrderModel OrderModel::fromJson(const JsonReader &json) {
    // Positional: clientName and clientRuc are both texts, so keep the declaration order.
    return {json.required<OrderHeaderModel>("order"), json.required<qint64>("clientId"),
            json.required<QString>("clientName"),     json.required<QString>("clientRuc"),
            json.required<bool>("sendToERP"),         json.optional<QString>("errorErp")};
}
