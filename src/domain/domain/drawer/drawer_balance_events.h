#pragma once

#include "contract/drawer/close_cash_box_request.h"
#include "contract/drawer/drawer_balance_request.h"
#include "contract/drawer/generate_report_request.h"
#include "contract/drawer/save_balance_request.h"
#include "domain/shared/request_event.h"

// What the cash drawer screen asks of DrawerBalanceBloc.
class DrawerBalanceEvents {};

// Loads one page of a drawer: the route, a search, a filter, a sort, a page.
using GetDrawerBalanceEvent = RequestEvent<struct GetDrawerBalanceEventTag, DrawerBalanceRequest>;

// Records the opening amount and the missing and left-over amounts.
using SaveDrawerBalanceEvent = RequestEvent<struct SaveDrawerBalanceEventTag, SaveBalanceRequest>;

// Closes the drawer of one day.
using CloseDrawerBalanceEvent =
    RequestEvent<struct CloseDrawerBalanceEventTag, CloseCashBoxRequest>;

// Opens the document filter.
class ShowFilterDocumentsEvent : public DrawerBalanceEvents {};

// Asks for the day's report as a PDF, shown in the document view.
using GenerateDrawerBalanceReportPDFEvent =
    RequestEvent<struct GenerateDrawerBalanceReportPDFEventTag, GenerateReportRequest>;

// Asks for the day's report as a spreadsheet, written to the downloads folder.
using GenerateDrawerBalanceReportEXCELEvent =
    RequestEvent<struct GenerateDrawerBalanceReportEXCELEventTag, GenerateReportRequest>;
