#pragma once

#include "contract/statistics/dashboard_stats_requests.h"

// What the signed-in user's statistics page asks of DashboardBloc.
class DashboardEvents {};

// What the administrator's statistics page asks of DashboardAdminBloc.
class DashboardAdminEvents {};

// Fetches the figures of the period `request` names; without dates the server
// chooses the period.
template <typename Events, typename Request> class MonthStatsEvent : public Events {
public:
    explicit MonthStatsEvent(Request request = {})
        : request(std::move(request)) {}
    bool operator==(const MonthStatsEvent &) const = default;

    Request request;
};

// The signed-in user's figures.
using GetMonthStats = MonthStatsEvent<DashboardEvents, DashboardStatsRequest>;
// The figures over the chosen users; without users, over all.
using GetMonthStatsAdmin = MonthStatsEvent<DashboardAdminEvents, DashboardStatsRequestAdmin>;
