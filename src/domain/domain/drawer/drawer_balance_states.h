#pragma once

#include "platform/bloc/bloc.h"
#include "records/drawer/drawer_balance_state_model.h"

#include <QByteArray>

// Every state carries the drawer shown; the plain DrawerBalanceStates means
// "show it". The page reads `status` rather than the class.
class DrawerBalanceStates : public ModelState<DrawerBalanceStateModel> {
public:
    enum class Status {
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

    explicit DrawerBalanceStates(DrawerBalanceStateModel model = {}, Status status = Status::shown)
        : ModelState(std::move(model))
        , status(status) {}

    Status status;
};

// A load is running: a spinner takes the place of the whole view.
class LoadingBalance : public DrawerBalanceStates {
public:
    explicit LoadingBalance(DrawerBalanceStateModel model = {})
        : DrawerBalanceStates(std::move(model), Status::loading) {}
};

// No drawer has been loaded and the load failed.
class BalanceLoadFailed : public DrawerBalanceStates {
public:
    explicit BalanceLoadFailed(DrawerBalanceStateModel model = {})
        : DrawerBalanceStates(std::move(model), Status::loadFailed) {}
};

// A load has just ended: shown as the plain state, and the page offers the
// previous balance when nothing was opened yet.
class ShowPreviousBalanceState : public DrawerBalanceStates {
public:
    explicit ShowPreviousBalanceState(DrawerBalanceStateModel model = {})
        : DrawerBalanceStates(std::move(model), Status::previousBalance) {}
};

// One-shot: open the document filter.
class ShowFilterProductState : public DrawerBalanceStates {
public:
    explicit ShowFilterProductState(DrawerBalanceStateModel model = {})
        : DrawerBalanceStates(std::move(model), Status::showFilter) {}
};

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
