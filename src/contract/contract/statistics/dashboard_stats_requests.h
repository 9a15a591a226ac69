#pragma once

#include "platform/json/json_fwd.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

// The signed-in user's statistics for a period; none for the server's default.
struct DashboardStatsRequest {
    std::optional<QDateTime> initialDate{};
    std::optional<QDateTime> finalDate{};

    static DashboardStatsRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const DashboardStatsRequest &) const = default;
};

// The administrator's statistics over chosen users.
struct DashboardStatsRequestAdmin {
    std::optional<QDateTime> initialDate{};
    std::optional<QDateTime> finalDate{};
    std::optional<QStringList> users{};         // the chosen users' userId values
    std::optional<QStringList> selectedUsers{}; // their names as the picker holds them

    static DashboardStatsRequestAdmin fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const DashboardStatsRequestAdmin &) const = default;
};
