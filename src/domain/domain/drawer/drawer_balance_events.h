#pragma once

#include "records/drawer/close_cash_box_request.h"
#include "records/drawer/drawer_balance_request.h"
#include "records/drawer/generate_report_request.h"
#include "records/drawer/save_balance_request.h"

// What the cash drawer screen asks of DrawerBalanceBloc.
class DrawerBalanceEvents {};

// Loads one page of a drawer: the route, a search, a filter, a sort, a page.
class GetDrawerBalanceEvent : public DrawerBalanceEvents {
public:
    explicit GetDrawerBalanceEvent(DrawerBalanceRequest request)
        : request(std::move(request)) {}
    DrawerBalanceRequest request;
};

// Records the opening amount and the missing and left-over amounts.
class SaveDrawerBalanceEvent : public DrawerBalanceEvents {
public:
    explicit SaveDrawerBalanceEvent(SaveBalanceRequest request)
        : request(request) {}
    SaveBalanceRequest request;
};

// Closes the drawer of one day.
class CloseDrawerBalanceEvent : public DrawerBalanceEvents {
public:
    explicit CloseDrawerBalanceEvent(CloseCashBoxRequest request)
        : request(std::move(request)) {}
    CloseCashBoxRequest request;
};

// Opens the document filter.
class ShowFilterDocumentsEvent : public DrawerBalanceEvents {};

// Asks for the day's report as a PDF, shown in the document view.
class GenerateDrawerBalanceReportPDFEvent : public DrawerBalanceEvents {
public:
    explicit GenerateDrawerBalanceReportPDFEvent(GenerateReportRequest request)
        : request(std::move(request)) {}
    GenerateReportRequest request;
};

// Asks for the day's report as a spreadsheet, written to the downloads folder.
class GenerateDrawerBalanceReportEXCELEvent : public DrawerBalanceEvents {
public:
    explicit GenerateDrawerBalanceReportEXCELEvent(GenerateReportRequest request)
        : request(std::move(request)) {}
    GenerateReportRequest request;
};
