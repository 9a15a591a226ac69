#include "records/statistics/refund_totals.h"

RefundTotals RefundTotals::read(const JsonReader &json) {
    const auto amount = [&json](std::string_view key) {
        return json.optional<double>(key).value_or(0);
    };
    return {amount("totalRefunds"), amount("refundCash"), amount("refundCreditCard"),
            amount("refundCheck"), amount("refundWireTransfer")};
}

void RefundTotals::write(JsonWriter &json) const {
    json.write("totalRefunds", total)
        .write("refundCash", cash)
        .write("refundCreditCard", creditCard)
        .write("refundCheck", check)
        .write("refundWireTransfer", wireTransfer);
}
