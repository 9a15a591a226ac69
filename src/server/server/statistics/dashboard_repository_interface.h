#pragma once

#include <QCoroTask>

struct DashboardStatsRequest;
struct DashboardStatsRequestAdmin;
class DashboardStateModel;
class DashboardStateModelAdmin;

// The statistics on the server. Every operation fails by throwing
// RepositoryError with one text.
class DashboardRepositoryInterface {
public:
    virtual ~DashboardRepositoryInterface() = default;

    // The signed-in seller's figures.
    virtual QCoro::Task<DashboardStateModel> getStats(const DashboardStatsRequest &request) = 0;
    // The administrator's figures over the chosen users.
    virtual QCoro::Task<DashboardStateModelAdmin>
    getStatsAdmin(const DashboardStatsRequestAdmin &request) = 0;
};
