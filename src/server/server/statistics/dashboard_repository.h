#pragma once

#include "server/statistics/dashboard_repository_interface.h"

// The "/Dashboard" resource. Both operations fail with "get_client_error"
// beside the shared 404 and 422 texts.
class DashboardRepository : public DashboardRepositoryInterface {
public:
    QCoro::Task<DashboardStateModel> getStats(const DashboardStatsRequest &request) override;
    QCoro::Task<DashboardStateModelAdmin>
    getStatsAdmin(const DashboardStatsRequestAdmin &request) override;
};
