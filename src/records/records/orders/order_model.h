#pragma once

#include "platform/json/json_fwd.h"
#include "records/orders/order_header_model.h"

#include <QString>
#include <QStringList>

#include <optional>

// One row of the order list.
class OrderModel {
public:
    OrderHeaderModel order{};
    qint64 clientId = 0;
    QString clientName{};
    QString clientRuc{};
    bool sendToERP = false;
    std::optional<QString> errorErp{}; // the ERP's report, often JSON text

    // The "orderBy" keys of the order table's sortable columns, in column order:
    // number, client name, client id, date, total, state.
    static const QStringList &attributes();

    static OrderModel fromJson(const JsonReader &json);
    bool operator==(const OrderModel &) const = default;
};
