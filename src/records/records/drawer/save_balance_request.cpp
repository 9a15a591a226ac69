/*
 * Hands over the three amounts every time, zeros included; the date and the user add a key only
 * when set.
 */
#include "records/drawer/save_balance_request.h"

void SaveBalanceRequest::toJson(JsonWriter &json) const {
    json.write("balance", balance).write("missing", missing).write("leftOver", leftOver);
    if (date)
        json.write("date", *date);
    if (selectedUser)
        json.write("selectedUser", *selectedUser);
}
