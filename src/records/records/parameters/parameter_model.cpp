/*
 * Converts a parameter from and to JSON under the same seven keys, of which only "value" and
 * "valueStr" are read as optional.
 */
#include "records/parameters/parameter_model.h"

ParameterModel ParameterModel::fromJson(const JsonReader &json) {
    // Values are passed by position, so their order must match the one ParameterModel takes them
    // in; swapping two texts such as code and name would still compile.
    return {
        json.required<int>("id"),           json.required<int>("companyId"),
        json.required<QString>("code"),     json.required<QString>("name"),
        json.required<QString>("type"),     json.optional<double>("value"),
        json.optional<QString>("valueStr"),
    };
}

void ParameterModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("companyId", companyId)
        .write("code", code)
        .write("name", name)
        .write("type", type)
        .write("value", value)
        .write("valueStr", valueStr);
}
