#include "server/drawer/drawer_balance_repository.h"

#include "records/drawer/close_cash_box_request.h"
#include "records/drawer/drawer_balance_request.h"
#include "records/drawer/drawer_balance_state_model.h"
#include "records/drawer/generate_report_request.h"
#include "records/drawer/save_balance_request.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

QCoro::Task<DrawerBalanceStateModel>
DrawerBalanceRepository::getBalance(const DrawerBalanceRequest &request) {
    return RequestPipeline::run<DrawerBalanceStateModel>(
        apiCall(api("POST /DrawerBalance/GetBalance"), {.body = Json::encode(request)}));
}

QCoro::Task<> DrawerBalanceRepository::saveBalance(const SaveBalanceRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /DrawerBalance/SaveBalance"), {.body = Json::encode(request)}));
}

QCoro::Task<> DrawerBalanceRepository::closeCashBox(const CloseCashBoxRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /DrawerBalance/CloseCashBox"), {.body = Json::encode(request)}));
}

QCoro::Task<QString>
DrawerBalanceRepository::generateReportPdf(const GenerateReportRequest &request) {
    return RequestPipeline::run<QString>(
        apiCall(api("POST /DrawerBalance/ReportPDF"), {.body = Json::encode(request)}));
}

QCoro::Task<QString>
DrawerBalanceRepository::generateReportExcel(const GenerateReportRequest &request) {
    return RequestPipeline::run<QString>(
        apiCall(api("POST /DrawerBalance/ReportEXCEL"), {.body = Json::encode(request)}));
}

QCoro::Task<> DrawerBalanceRepository::openDrawer() {
    return RequestPipeline::run<void>(apiCall(api("POST /DrawerBalance/OpenDrawer"),
                                              {.statuses = {{403, "open_drawer_refused"}}}));
}
