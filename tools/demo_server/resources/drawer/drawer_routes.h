#pragma once

#include "contract/drawer/close_cash_box_request.h"
#include "contract/drawer/generate_report_request.h"
#include "contract/drawer/save_balance_request.h"
#include "resources/routes.h"

#include <QString>

// The cash drawer of each cashier and day, and its reports.
namespace drawer {

Reply balance(const Resources &r, const Call &call);
// The drawer a save names, by its user ("selectedUser", which only a role
// that chooses cashiers names another than the caller) and its day ("date"):
// the opening amount, which cannot change once recorded, and the missing and
// left-over amounts. A till that names none saves the caller's of today.
void saveBalance(const Resources &r, const Call &call, const SaveBalanceRequest &saved);
// Closes the drawer the request names, as a save does, of the day it names.
void closeCashBox(const Resources &r, const Call &call, const CloseCashBoxRequest &closing);
// The reports answer their file as base64 text; empty when the day has nothing.
QString reportPdf(const Resources &r, const Call &call, const GenerateReportRequest &asked);
QString reportSpreadsheet(const Resources &r, const Call &call, const GenerateReportRequest &asked);
// Opening the drawer without a sale: logged with who and when (the right is
// checked before, rights.json).
void openDrawer(const Resources &r, const Call &call);

} // namespace drawer

// Adds this folder's routes to the server's table.
void addDrawerRoutes(Routes &routes);
