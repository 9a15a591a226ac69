#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// A company user by whom the administrator's statistics may be filtered.
struct DashboardUserModel {
    qint64 id = 0;
    QString userId; // what the administrator's statistics request sends
    QString userName;
    QString name; // what the user picker shows and matches

    static DashboardUserModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const DashboardUserModel &) const = default;
};
