#include "records/orders/order_detail_model.h"

#include <algorithm>
#include <cmath>

qint64 OrderDetailModel::wholeUnits() const {
    // Far beyond any real order, and still a number that converts safely.
    constexpr double limit = 1e15;
    if (!std::isfinite(quantity) || quantity <= 0)
        return 0;
    return qint64(std::trunc(std::min(quantity, limit)));
}

qint64 OrderDetailModel::undeliveredUnits() const {
    return std::max<qint64>(0, wholeUnits() - std::max<qint64>(0, deliveredCounter));
}

OrderDetailModel OrderDetailModel::fromJson(const JsonReader &json) {
    return {json.required<qint64>("id"),
            json.required<qint64>("companyId"),
            json.required<qint64>("orderHeaderId"),
            json.required<qint64>("productId"),
            json.required<double>("quantity"),
            json.required<double>("total"),
            json.required<double>("discountTotal"),
            json.required<double>("taxTotal"),
            json.required<double>("subtotal"),
            json.required<QString>("warehouseCode"),
            json.optional<QList<OrderTaxDetailModel>>("orderTaxDetails"),
            json.optional<ProductModel>("product"),
            json.required<qint64>("deliveredCounter"),
            json.required<bool>("orderStatus"),
            json.required<double>("discountPercent"),
            json.required<double>("price")};
}
