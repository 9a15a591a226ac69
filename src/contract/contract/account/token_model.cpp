/*
 * Reads and writes the token pair key by key, without a field table.
 */
#include "contract/account/token_model.h"

#include "platform/json/json_record.h"

// The braces fill the members by position; both are QString, so swapping the lines would still
// compile.
TokenModel TokenModel::fromJson(const JsonReader &json) {
    return {
        json.required<QString>("token"),
        json.required<QString>("refreshToken"),
    };
}

void TokenModel::toJson(JsonWriter &json) const {
    json.write("token", token).write("refreshToken", refreshToken);
}
