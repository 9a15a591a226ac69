#include "records/orders/order_header_model.h"

OrderHeaderModel OrderHeaderModel::fromJson(const JsonReader &json) {
    return {json.required<qint64>("id"),
            json.required<qint64>("companyId"),
            json.required<QString>("userId"),
            json.required<qint64>("clientId"),
            json.optional<ClientModel>("client"),
            json.required<QString>("orderNumber"),
            json.required<double>("total"),
            json.required<double>("discountTotal"),
            json.required<double>("taxTotal"),
            json.required<double>("subtotal"),
            json.optional<QString>("comment"),
            json.required<QString>("state"),
            json.required<QDateTime>("createdAt"),
            json.optional<QList<OrderDetailModel>>("orderDetails"),
            json.optional<SellerModel>("seller"),
            json.optional<SellerModel>("secondSeller")};
}
