/*
 * Maps a parameter record to and from JSON by pairing each key with a member in one table that
 * fromJson and toJson share.
 */
#include "contract/parameters/parameter_model.h"

#include "platform/json/json_fields.h"

namespace {
// value and valueStr may be missing and then hold no value, which differs from 0 or an empty text.
const JsonFields fields{
    JsonField::required("id", &ParameterModel::id),
    JsonField::required("companyId", &ParameterModel::companyId),
    JsonField::required("code", &ParameterModel::code),
    JsonField::required("name", &ParameterModel::name),
    JsonField::required("type", &ParameterModel::type),
    JsonField::optional("value", &ParameterModel::value),
    JsonField::optional("valueStr", &ParameterModel::valueStr),
};
} // namespace

#include "contract/parameters/parameter_model.h"

ParameterModel ParameterModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void ParameterModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
