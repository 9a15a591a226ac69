/*
 * Carries a drawer's balance and its differences to and from JSON through one field table shared
 * by both directions.
 */
#include "contract/drawer/save_balance_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// The range starts at 0, so a shortage of 5 travels as 5 in missing, not as -5 in leftOver or in
// balance.
constexpr JsonBounds amount = JsonBounds::range(0, Limits::maxAmount);

const JsonFields fields{
    JsonField::required("balance", &SaveBalanceRequest::balance, amount),
    JsonField::required("missing", &SaveBalanceRequest::missing, amount),
    JsonField::required("leftOver", &SaveBalanceRequest::leftOver, amount),
    JsonField::whenSet("date", &SaveBalanceRequest::date),
    JsonField::whenSet("selectedUser", &SaveBalanceRequest::selectedUser,
                       JsonBounds::text(Limits::maxText)),
};
} // namespace

SaveBalanceRequest SaveBalanceRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void SaveBalanceRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
