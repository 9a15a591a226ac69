/*
 * Reads and writes the refund amounts through one table in which each missing key falls back to 0.
 */
#include "records/statistics/refund_totals.h"

#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::withDefault("totalRefunds", &RefundTotals::total, 0.0),
    JsonField::withDefault("refundCash", &RefundTotals::cash, 0.0),
    JsonField::withDefault("refundCreditCard", &RefundTotals::creditCard, 0.0),
    JsonField::withDefault("refundCheck", &RefundTotals::check, 0.0),
    JsonField::withDefault("refundWireTransfer", &RefundTotals::wireTransfer, 0.0),
};
} // namespace

RefundTotals RefundTotals::read(const JsonReader &json) {
    // The listed members belong to the base PaymentFormTotals, so the braces build a RefundTotals
    // around the amounts read.
    return {fields.read(json)};
}

void RefundTotals::write(JsonWriter &json) const {
    fields.write(json, *this);
}
