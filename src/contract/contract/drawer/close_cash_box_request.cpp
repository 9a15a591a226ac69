/*
 * Carries the closing of a cash drawer to and from JSON through one field table used by both
 * directions.
 */
#include "contract/drawer/close_cash_box_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// An uncounted drawer leaves countedCash out instead of sending 0, which would read as a count
// that found nothing.
const JsonFields fields{
    JsonField::required("date", &CloseCashBoxRequest::date),
    JsonField::whenSet("countedCash", &CloseCashBoxRequest::countedCash,
                       JsonBounds::range(0, Limits::maxAmount)),
    JsonField::whenSet("selectedUser", &CloseCashBoxRequest::selectedUser,
                       JsonBounds::text(Limits::maxText)),
};
} // namespace

CloseCashBoxRequest CloseCashBoxRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void CloseCashBoxRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
