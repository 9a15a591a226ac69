#pragma once

#include "contract/shared/identifier_requests.h"
#include "contract/shared/update_record_request.h"
#include "platform/json/json_fwd.h"

#include <QString>

#include <optional>

// A company parameter as the parameter form saves it.
struct CreateParameterRequest {
    QString code{};
    QString name{};
    QString type{};
    std::optional<double> value{};
    std::optional<QString> valueStr{};

    static CreateParameterRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const CreateParameterRequest &) const = default;
};

// An edited parameter: its identifier first, then what a new parameter sends.
using UpdateParameterRequest = UpdateRecordRequest<CreateParameterRequest>;
