#pragma once

#include "resources/routes.h"

// The cash drawer of each cashier and day, and its reports.
namespace drawer {

Reply balance(const Resources &r, const Call &call);
Reply saveBalance(const Resources &r, const Call &call);
Reply closeCashBox(const Resources &r, const Call &call);
Reply reportPdf(const Resources &r, const Call &call);
Reply reportSpreadsheet(const Resources &r, const Call &call);
// Opening the drawer without a sale: logged with who and when (the right is
// checked before, rights.json).
Reply openDrawer(const Resources &r, const Call &call);

} // namespace drawer

// Adds this folder's routes to the server's table.
void addDrawerRoutes(Routes &routes);
