/*
 * Reads and writes a user as three texts under the same three keys, each required when reading;
 * the values fill the struct by position.
 */
#include "records/drawer/drawer_balance_user.h"

#include "platform/json/json_record.h"

DrawerBalanceUser DrawerBalanceUser::fromJson(const JsonReader &json) {
    return {json.required<QString>("userId"), json.required<QString>("userName"),
            json.required<QString>("name")};
}

void DrawerBalanceUser::toJson(JsonWriter &json) const {
    json.write("userId", userId).write("userName", userName).write("name", name);
}
