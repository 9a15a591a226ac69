#pragma once

#include "platform/json/json_record.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

// The signed-in user's statistics for a period; none for the server's default.
struct DashboardStatsRequest {
    std::optional<QDateTime> initialDate{};
    std::optional<QDateTime> finalDate{};

    void toJson(JsonWriter &json) const {
        json.write("initialDate", initialDate).write("finalDate", finalDate);
    }
    bool operator==(const DashboardStatsRequest &) const = default;
};

// The administrator's statistics over chosen users.
struct DashboardStatsRequestAdmin {
    std::optional<QDateTime> initialDate{};
    std::optional<QDateTime> finalDate{};
    std::optional<QStringList> users{};         // the chosen users' userId values
    std::optional<QStringList> selectedUsers{}; // their names as the picker holds them

    void toJson(JsonWriter &json) const {
        json.write("initialDate", initialDate)
            .write("finalDate", finalDate)
            .write("users", users)
            .write("selectedUsers", selectedUsers);
    }
    bool operator==(const DashboardStatsRequestAdmin &) const = default;
};
