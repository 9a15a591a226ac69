#pragma once

#include "platform/bloc/status_state.h"
#include "records/drawer/drawer_balance_state_model.h"

#include <QByteArray>

// What a drawer state tells the page.
enum class DrawerBalanceStatus {
    shown,
    loading,
    // The first load of the run failed: there is no drawer to show, and the
    // page says so instead of showing zeros that look like a day without sales.
    loadFailed,
    previousBalance,
    showFilter,
    reportPdf,
    reportExcel,
};

// Every state carries the drawer shown; the plain DrawerBalanceStates means
// "show it". The page reads `status` rather than the class.
class DrawerBalanceStates
    : public StatusState<DrawerBalanceStateModel, DrawerBalanceStatus, DrawerBalanceStatus::shown> {
public:
    using Status = DrawerBalanceStatus;
    using StatusState::StatusState;
};

// A load is running: a spinner takes the place of the whole view.
using LoadingBalance = WithStatus<DrawerBalanceStates, DrawerBalanceStatus::loading>;
// No drawer has been loaded and the load failed.
using BalanceLoadFailed = WithStatus<DrawerBalanceStates, DrawerBalanceStatus::loadFailed>;
// A load has just ended: shown as the plain state, and the page offers the
// previous balance when nothing was opened yet.
using ShowPreviousBalanceState =
    WithStatus<DrawerBalanceStates, DrawerBalanceStatus::previousBalance>;
// One-shot: open the document filter.
using ShowFilterProductState = WithStatus<DrawerBalanceStates, DrawerBalanceStatus::showFilter>;

// A report's bytes, for the page to show or write.
class DrawerBalanceReportState : public DrawerBalanceStates {
public:
    DrawerBalanceReportState(DrawerBalanceStateModel model, Status status, QByteArray bytes)
        : DrawerBalanceStates(std::move(model), status)
        , bytes(std::move(bytes)) {}
    bool equals(const BlocState &other) const override {
        return DrawerBalanceStates::equals(other) &&
               static_cast<const DrawerBalanceReportState &>(other).bytes == bytes;
    }

    QByteArray bytes;
};

// One-shot: show the PDF report in the document view.
class ShowDrawerBalanceReportPDFState : public DrawerBalanceReportState {
public:
    ShowDrawerBalanceReportPDFState(DrawerBalanceStateModel model, QByteArray pdf)
        : DrawerBalanceReportState(std::move(model), Status::reportPdf, std::move(pdf)) {}
};

// One-shot: write the spreadsheet report to the downloads folder.
class ShowDrawerBalanceReportEXCELState : public DrawerBalanceReportState {
public:
    ShowDrawerBalanceReportEXCELState(DrawerBalanceStateModel model, QByteArray spreadsheet)
        : DrawerBalanceReportState(std::move(model), Status::reportExcel, std::move(spreadsheet)) {}
};
