#pragma once

#include "platform/json/json_record.h"

#include <QString>

// A change of server: the company code and the new address, as typed.
struct UpdateApiUrlRequest {
    QString companyCode{};
    QString apiUrl{};

    void toJson(JsonWriter &json) const {
        json.write("companyCode", companyCode).write("apiUrl", apiUrl);
    }
    bool operator==(const UpdateApiUrlRequest &) const = default;
};
