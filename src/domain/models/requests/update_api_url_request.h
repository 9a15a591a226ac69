#pragma once

#include "platform/json/json.h"

#include <QString>

// A change of server: the company code and the new address, as typed.
class UpdateApiUrlRequest {
public:
    QString companyCode;
    QString apiUrl;

    void toJson(JsonWriter &json) const;
    bool operator==(const UpdateApiUrlRequest &) const = default;
};
