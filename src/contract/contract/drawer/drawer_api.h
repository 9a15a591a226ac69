#pragma once

#include "contract/api_operation.h"
#include "contract/drawer/close_cash_box_request.h"
#include "contract/drawer/generate_report_request.h"
#include "contract/drawer/save_balance_request.h"

#include <QString>

#include <array>

// The cash drawer's writes, its reports (the file as base64 text, empty when
// the day has nothing) and the opening of the drawer's till. (Its balance,
// "POST /DrawerBalance/GetBalance", is not typed yet: its answer carries the
// user and the documents, records of other resources.)
struct DrawerApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr ApiOperationOf<SaveBalanceRequest, void> saveBalance{
        Post, "/DrawerBalance/SaveBalance", SignedIn, "/home/drawerbalance", "get_client_error"};
    static constexpr ApiOperationOf<CloseCashBoxRequest, void> closeCashBox{
        Post, "/DrawerBalance/CloseCashBox", SignedIn, "/home/drawerbalance", "get_client_error"};
    static constexpr ApiOperationOf<GenerateReportRequest, QString> reportPdf{
        Post, "/DrawerBalance/ReportPDF", SignedIn, "Action/drawerbalance/pdfExport",
        "get_client_error"};
    static constexpr ApiOperationOf<GenerateReportRequest, QString> reportSpreadsheet{
        Post, "/DrawerBalance/ReportEXCEL", SignedIn, "Action/drawerbalance/excelExport",
        "get_client_error"};
    static constexpr ApiOperationOf<void, void> openDrawer{
        Post, "/DrawerBalance/OpenDrawer", SignedIn, "Action/drawerbalance/openDrawer",
        "open_drawer_error"};

    static constexpr std::array<const ApiOperation *, 5> operations{
        &saveBalance, &closeCashBox, &reportPdf, &reportSpreadsheet, &openDrawer};
};
