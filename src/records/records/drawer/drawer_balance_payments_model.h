#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// The day's total of one payment type in the cash drawer.
struct DrawerBalancePaymentsModel {
    QString paymentCode; // "Cash" is the one the cash income box adds up
    QString description;
    double value = 0; // the server writes it with a fraction; 12 instead of 12.0 is refused

    static DrawerBalancePaymentsModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const DrawerBalancePaymentsModel &) const = default;
};
