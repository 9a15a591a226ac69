/*
 * Reads and writes the two statistics requests, each through a field table of its own that serves
 * both directions. The values are all optional, so a request may leave out its period or its
 * users.
 */
#include "contract/statistics/dashboard_stats_requests.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
const JsonFields ownFields{
    JsonField::optional("initialDate", &DashboardStatsRequest::initialDate),
    JsonField::optional("finalDate", &DashboardStatsRequest::finalDate),
};

// The dates are listed again because this struct does not derive from DashboardStatsRequest, and a
// member pointer belongs to its own type. The limit holds for each list by itself.
const JsonFields usersFields{
    JsonField::optional("initialDate", &DashboardStatsRequestAdmin::initialDate),
    JsonField::optional("finalDate", &DashboardStatsRequestAdmin::finalDate),
    JsonField::optional("users", &DashboardStatsRequestAdmin::users,
                        JsonBounds::items(Limits::maxListItems)),
    JsonField::optional("selectedUsers", &DashboardStatsRequestAdmin::selectedUsers,
                        JsonBounds::items(Limits::maxListItems)),
};
} // namespace

DashboardStatsRequest DashboardStatsRequest::fromJson(const JsonReader &json) {
    return ownFields.read(json);
}

void DashboardStatsRequest::toJson(JsonWriter &json) const {
    ownFields.write(json, *this);
}

DashboardStatsRequestAdmin DashboardStatsRequestAdmin::fromJson(const JsonReader &json) {
    return usersFields.read(json);
}

void DashboardStatsRequestAdmin::toJson(JsonWriter &json) const {
    usersFields.write(json, *this);
}
