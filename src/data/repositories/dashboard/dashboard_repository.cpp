/*
 * Fetches the dashboard figures in two variants, which differ in request type, endpoint and answer
 * model. Both post the encoded request through RequestPipeline and share one error key, so the key
 * alone does not tell which variant failed.
 */
#include "data/repositories/dashboard/dashboard_repository.h"

#include "data/repositories/network/request_pipeline.h"
#include "domain/models/requests/dashboard_stats_requests.h"
#include "domain/models/states/dashboard_state_model.h"
#include "domain/models/states/dashboard_state_model_admin.h"
#include "utilities/endpoints/endpoints.h"

QCoro::Task<DashboardStateModel>
DashboardRepository::getStats(const DashboardStatsRequest &request) {
    return RequestPipeline::run<DashboardStateModel>({
        .verb = HttpVerb::Post,
        .url = Endpoints::getStats(),
        .body = Json::encode(request),
        .errorKey = "get_client_error",
    });
}

// Kept apart from getStats because the answer is decoded into a different model; the two endpoints
// cannot be swapped.
QCoro::Task<DashboardStateModelAdmin>
DashboardRepository::getStatsAdmin(const DashboardStatsRequestAdmin &request) {
    return RequestPipeline::run<DashboardStateModelAdmin>({
        .verb = HttpVerb::Post,
        .url = Endpoints::getStatsAdmin(),
        .body = Json::encode(request),
        .errorKey = "get_client_error",
    });
}
