#pragma once

#include "records/statistics/dashboard_stats_requests.h"

// What the signed-in user's statistics page asks of DashboardBloc.
class DashboardEvents {};

// Fetches the figures of a period; without dates the server chooses the period.
class GetMonthStats : public DashboardEvents {
public:
    explicit GetMonthStats(DashboardStatsRequest request = {})
        : request(std::move(request)) {}
    bool operator==(const GetMonthStats &) const = default;

    DashboardStatsRequest request;
};

// What the administrator's statistics page asks of DashboardAdminBloc.
class DashboardAdminEvents {};

// Fetches the figures of a period over the chosen users; without users, over all.
class GetMonthStatsAdmin : public DashboardAdminEvents {
public:
    explicit GetMonthStatsAdmin(DashboardStatsRequestAdmin request = {})
        : request(std::move(request)) {}
    bool operator==(const GetMonthStatsAdmin &) const = default;

    DashboardStatsRequestAdmin request;
};
