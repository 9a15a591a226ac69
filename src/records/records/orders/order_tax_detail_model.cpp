#include "records/orders/order_tax_detail_model.h"

OrderTaxDetailModel OrderTaxDetailModel::fromJson(const JsonReader &json) {
    return {json.required<qint64>("id"),
            json.required<qint64>("companyId"),
            json.required<qint64>("orderDetailId"),
            json.required<qint64>("taxId"),
            json.required<double>("value"),
            json.required<bool>("useValue"),
            json.required<double>("totalTax")};
}
