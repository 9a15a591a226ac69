/*
 * Writes the request that closes a day's cash drawer.
 */
#include "records/drawer/close_cash_box_request.h"

void CloseCashBoxRequest::toJson(JsonWriter &json) const {
    json.write("date", date);
    // Tests whether a count exists, not its value, so a counted 0 is still sent.
    if (countedCash)
        json.write("countedCash", *countedCash);
    if (selectedUser)
        json.write("selectedUser", *selectedUser);
}
