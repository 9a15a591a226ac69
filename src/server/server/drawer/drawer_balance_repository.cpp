/*
 * Carries the cash drawer's balance, closing, reports and opening to the server. The balance query
 * encodes its own JSON body and names its result type; the other calls pass a DrawerApi constant,
 * from which run() gets the result type. That is why the same form yields text for a report and
 * nothing for a save.
 */
#include "server/drawer/drawer_balance_repository.h"

#include "contract/api_operations.h"
#include "contract/drawer/drawer_api.h"
#include "contract/drawer/drawer_balance_request.h"
#include "records/drawer/drawer_balance_state_model.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

QCoro::Task<DrawerBalanceStateModel>
DrawerBalanceRepository::getBalance(const DrawerBalanceRequest &request) {
    return RequestPipeline::run<DrawerBalanceStateModel>(
        apiCall(api("POST /DrawerBalance/GetBalance"), {.body = Json::encode(request)}));
}

QCoro::Task<> DrawerBalanceRepository::saveBalance(const SaveBalanceRequest &request) {
    return RequestPipeline::run(apiCall(DrawerApi::saveBalance, request));
}

QCoro::Task<> DrawerBalanceRepository::closeCashBox(const CloseCashBoxRequest &request) {
    return RequestPipeline::run(apiCall(DrawerApi::closeCashBox, request));
}

QCoro::Task<QString>
DrawerBalanceRepository::generateReportPdf(const GenerateReportRequest &request) {
    // Yields the file as base64 text, so the caller has to check for an empty string and decode it
    // before saving.
    return RequestPipeline::run(apiCall(DrawerApi::reportPdf, request));
}

QCoro::Task<QString>
DrawerBalanceRepository::generateReportExcel(const GenerateReportRequest &request) {
    return RequestPipeline::run(apiCall(DrawerApi::reportSpreadsheet, request));
}

QCoro::Task<> DrawerBalanceRepository::openDrawer() {
    // A 403 is given its own text so that a missing right can be told apart from other failures.
    return RequestPipeline::run(
        apiCall(DrawerApi::openDrawer, {.statuses = {{403, "open_drawer_refused"}}}));
}
