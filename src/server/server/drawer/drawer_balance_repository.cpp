#include "server/drawer/drawer_balance_repository.h"

#include "records/drawer/close_cash_box_request.h"
#include "records/drawer/drawer_balance_request.h"
#include "records/drawer/drawer_balance_state_model.h"
#include "records/drawer/generate_report_request.h"
#include "records/drawer/save_balance_request.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

namespace {
const char *const drawerKey = "get_client_error";
}

QCoro::Task<DrawerBalanceStateModel>
DrawerBalanceRepository::getBalance(const DrawerBalanceRequest &request) {
    return RequestPipeline::run<DrawerBalanceStateModel>({
        .verb = HttpVerb::Post,
        .url = Endpoints::getDrawerBalance(),
        .body = Json::encode(request),
        .errorKey = drawerKey,
    });
}

QCoro::Task<> DrawerBalanceRepository::saveBalance(const SaveBalanceRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::saveDrawerBalance(),
        .body = Json::encode(request),
        .errorKey = drawerKey,
    });
}

QCoro::Task<> DrawerBalanceRepository::closeCashBox(const CloseCashBoxRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::closeDrawerBalance(),
        .body = Json::encode(request),
        .errorKey = drawerKey,
    });
}

QCoro::Task<QString>
DrawerBalanceRepository::generateReportPdf(const GenerateReportRequest &request) {
    return RequestPipeline::run<QString>({
        .verb = HttpVerb::Post,
        .url = Endpoints::getReportPdf(),
        .body = Json::encode(request),
        .errorKey = drawerKey,
    });
}

QCoro::Task<QString>
DrawerBalanceRepository::generateReportExcel(const GenerateReportRequest &request) {
    return RequestPipeline::run<QString>({
        .verb = HttpVerb::Post,
        .url = Endpoints::getReportExcel(),
        .body = Json::encode(request),
        .errorKey = drawerKey,
    });
}
