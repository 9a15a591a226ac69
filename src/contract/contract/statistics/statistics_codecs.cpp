// The codecs of the statistics' requests, compiled once here (platform/json/json.h).
#include "contract/statistics/dashboard_stats_requests.h"
#include "platform/json/json.h"

KELO_JSON_CODECS(DashboardStatsRequest);
KELO_JSON_CODECS(DashboardStatsRequestAdmin);
