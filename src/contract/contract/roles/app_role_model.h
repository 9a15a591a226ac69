#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// A role of the company.
class AppRoleModel {
public:
    int id = 0;
    int companyId = 0;
    QString name{};
    QString normalizedName{}; // the name in the server's normalised form

    static AppRoleModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const AppRoleModel &) const = default;
};
