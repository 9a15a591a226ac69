/*
 * Reads an order line from JSON through a table of keys and members, and derives unit counts from
 * it. The undelivered count builds on the whole-unit count, so both treat odd quantities alike.
 */
#include "records/orders/order_detail_model.h"

#include "platform/json/json_fields.h"

#include <algorithm>
#include <cmath>

namespace {
const JsonFields fields{
    JsonField::required("id", &OrderDetailModel::id),
    JsonField::required("companyId", &OrderDetailModel::companyId),
    JsonField::required("orderHeaderId", &OrderDetailModel::orderHeaderId),
    JsonField::required("productId", &OrderDetailModel::productId),
    JsonField::required("quantity", &OrderDetailModel::quantity),
    JsonField::required("total", &OrderDetailModel::total),
    JsonField::required("discountTotal", &OrderDetailModel::discountTotal),
    JsonField::required("taxTotal", &OrderDetailModel::taxTotal),
    JsonField::required("subtotal", &OrderDetailModel::subtotal),
    JsonField::required("warehouseCode", &OrderDetailModel::warehouseCode),
    JsonField::optional("orderTaxDetails", &OrderDetailModel::orderTaxDetails),
    JsonField::optional("product", &OrderDetailModel::product),
    JsonField::required("deliveredCounter", &OrderDetailModel::deliveredCounter),
    JsonField::required("orderStatus", &OrderDetailModel::orderStatus),
    JsonField::required("discountPercent", &OrderDetailModel::discountPercent),
    JsonField::required("price", &OrderDetailModel::price),
};
} // namespace

qint64 OrderDetailModel::wholeUnits() const {
    // Far beyond any real order, and still a number that converts safely.
    constexpr double limit = 1e15;
    // NaN and infinity give 0 here, before the cap, so an infinite quantity does not become the
    // limit.
    if (!std::isfinite(quantity) || quantity <= 0)
        return 0;
    // The cap comes before the conversion, since converting a double outside the qint64 range is
    // undefined. A quantity of 0.5 gives 0.
    return qint64(std::trunc(std::min(quantity, limit)));
}

qint64 OrderDetailModel::undeliveredUnits() const {
    // A negative counter counts as nothing delivered, and over-delivery gives 0 rather than a
    // negative count. With 3.7 ordered, 1 delivered leaves 2 and 5 delivered leaves 0.
    return std::max<qint64>(0, wholeUnits() - std::max<qint64>(0, deliveredCounter));
}

OrderDetailModel OrderDetailModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}
