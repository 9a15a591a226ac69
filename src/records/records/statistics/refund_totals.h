#pragma once

#include "platform/json/json_fwd.h"
#include "records/statistics/payment_form_totals.h"

// What a period gave back by refunds, by form of payment, as the statistics
// answers carry it beside what was collected ("totalRefunds", "refundCash",
// "refundCreditCard", "refundCheck", "refundWireTransfer"); 0 where a server
// says nothing.
struct RefundTotals : PaymentFormTotals {
    // The keys of the answer `json`.
    static RefundTotals read(const JsonReader &json);
    void write(JsonWriter &json) const;
    bool operator==(const RefundTotals &) const = default;
};
