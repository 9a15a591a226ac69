/*
 * Builds the list afresh on each call, so its labels are looked up again every time while the
 * short codes stay fixed.
 */
#include "records/drawer/payment_type_model.h"

#include "platform/json/json_record.h"
#include "platform/localization/i18n.h"

QList<PaymentTypeModel> PaymentTypeModel::documentTableTypes() {
    return {{QStringLiteral("EF"), i18n("Cash")},
            {QStringLiteral("CH"), i18n("Check")},
            {QStringLiteral("TR"), i18n("WireTransfer")},
            {QStringLiteral("TC"), i18n("CreditCard")}};
}

void PaymentTypeModel::toJson(JsonWriter &json) const {
    json.write("paymentCode", paymentCode).write("payment", payment);
}
