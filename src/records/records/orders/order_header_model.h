#pragma once

#include "contract/clients/client_model.h"
#include "contract/sellers/seller_model.h"
#include "platform/json/json_fwd.h"
#include "records/orders/order_detail_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The header of one order, with its lines when the server sends them.
class OrderHeaderModel {
public:
    qint64 id = 0;
    qint64 companyId = 0;
    QString userId{}; // who took the order
    qint64 clientId = 0;
    std::optional<ClientModel> client{}; // when the server includes it
    QString orderNumber{};
    double total = 0;
    double discountTotal = 0;
    double taxTotal = 0;
    double subtotal = 0;
    std::optional<QString> comment{};
    QString state{}; // "Created", "Active", "Completed" or another the server uses
    QDateTime createdAt{};
    std::optional<QList<OrderDetailModel>> orderDetails{}; // none, not empty, when not sent
    std::optional<SellerModel> seller{};
    std::optional<SellerModel> secondSeller{};

    static OrderHeaderModel fromJson(const JsonReader &json);
    bool operator==(const OrderHeaderModel &) const = default;
};
