#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// A change of server: the company code and the new address, as typed.
struct UpdateApiUrlRequest {
    QString companyCode{};
    QString apiUrl{};

    static UpdateApiUrlRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const UpdateApiUrlRequest &) const = default;
};
