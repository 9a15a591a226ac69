#pragma once

#include "platform/json/json_fwd.h"

#include <QList>
#include <QString>

// A payment type of the cash drawer's document table: its short code and label.
struct PaymentTypeModel {
    QString paymentCode;
    QString payment;

    // The table's payment types in their order: cash, check, wire transfer, card.
    static QList<PaymentTypeModel> documentTableTypes();

    void toJson(JsonWriter &json) const;
    bool operator==(const PaymentTypeModel &) const = default;
};
