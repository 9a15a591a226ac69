#include "server/statistics/dashboard_repository.h"

#include "records/statistics/dashboard_state_model.h"
#include "records/statistics/dashboard_state_model_admin.h"
#include "records/statistics/dashboard_stats_requests.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

QCoro::Task<DashboardStateModel>
DashboardRepository::getStats(const DashboardStatsRequest &request) {
    return RequestPipeline::run<DashboardStateModel>({
        .verb = HttpVerb::Post,
        .url = Endpoints::getStats(),
        .body = Json::encode(request),
        .errorKey = "get_client_error",
    });
}

QCoro::Task<DashboardStateModelAdmin>
DashboardRepository::getStatsAdmin(const DashboardStatsRequestAdmin &request) {
    return RequestPipeline::run<DashboardStateModelAdmin>({
        .verb = HttpVerb::Post,
        .url = Endpoints::getStatsAdmin(),
        .body = Json::encode(request),
        .errorKey = "get_client_error",
    });
}
