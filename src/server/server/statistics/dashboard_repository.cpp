/*
 * Fetches dashboard figures by POST and has the pipeline turn the answer into the seller's or the
 * administrator's model.
 */
#include "server/statistics/dashboard_repository.h"

#include "contract/api_operations.h"
#include "contract/statistics/dashboard_stats_requests.h"
#include "records/statistics/dashboard_state_model.h"
#include "records/statistics/dashboard_state_model_admin.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

QCoro::Task<DashboardStateModel>
DashboardRepository::getStats(const DashboardStatsRequest &request) {
    // The request is encoded here, before the task is returned, rather than when the task is
    // awaited.
    return RequestPipeline::run<DashboardStateModel>(
        apiCall(api("POST /Dashboard/GetStats"), {.body = Json::encode(request)}));
}

QCoro::Task<DashboardStateModelAdmin>
DashboardRepository::getStatsAdmin(const DashboardStatsRequestAdmin &request) {
    return RequestPipeline::run<DashboardStateModelAdmin>(
        apiCall(api("POST /Dashboard/GetStatsAdmin"), {.body = Json::encode(request)}));
}
