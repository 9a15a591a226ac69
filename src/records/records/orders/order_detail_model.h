#pragma once

#include "platform/json/json_fwd.h"
#include "records/catalog/product_model.h"
#include "records/orders/order_tax_detail_model.h"

#include <QList>
#include <QString>

#include <optional>

// One line of an order, as the server computed it.
class OrderDetailModel {
public:
    qint64 id = 0;
    qint64 companyId = 0;
    qint64 orderHeaderId = 0;
    qint64 productId = 0;
    double quantity = 0;
    double total = 0;
    double discountTotal = 0;
    double taxTotal = 0;
    double subtotal = 0;
    QString warehouseCode{}; // the warehouse the product is taken from
    std::optional<QList<OrderTaxDetailModel>> orderTaxDetails{};
    std::optional<ProductModel> product{}; // when the server includes it
    qint64 deliveredCounter = 0;           // units already delivered
    bool orderStatus = false;              // the server's flag; read, not acted on
    double discountPercent = 0;
    double price = 0;

    // The whole units ordered: the quantity cut towards zero (2.5 is 2); none for
    // a quantity that is not a positive number.
    qint64 wholeUnits() const;
    // Units still to deliver: the whole units ordered less those delivered. The
    // kitchen board shows one row for each.
    qint64 undeliveredUnits() const;

    static OrderDetailModel fromJson(const JsonReader &json);
    bool operator==(const OrderDetailModel &) const = default;
};
