#pragma once

#include "domain/drawer/drawer_balance_events.h"
#include "domain/drawer/drawer_balance_states.h"
#include "platform/bloc/bloc.h"
#include "platform/bloc/latest_request.h"
#include "server/drawer/drawer_balance_repository_interface.h"

#include <memory>

class UIBloc;

// The cash drawer of one user and one day: loads it, records its opening,
// missing and left-over amounts, closes it and asks for its reports. One per
// session; the last drawer loaded stays for the next visit of the page.
//
// Only the latest load is shown: a slower, older answer never replaces a newer
// one. A failed load or report says so in the error bar; a failed first load
// shows no drawer rather than an empty one.
class DrawerBalanceBloc : public Bloc<DrawerBalanceStates> {
public:
    explicit DrawerBalanceBloc(UIBloc &ui,
                               std::shared_ptr<DrawerBalanceRepositoryInterface> repository);

    const DrawerBalanceStateModel &model() const { return state()->model; }
    // Whether a drawer came from the server in this session.
    bool hasLoaded() const { return _loaded; }

    // What the route, a save and a close load: page 1, everything else chosen by
    // the server (today, the signed-in user, no filter or sort).
    static DrawerBalanceRequest firstPage();

private:
    QCoro::Task<> _getDrawerBalance(const GetDrawerBalanceEvent &event);
    QCoro::Task<> _saveDrawerBalance(const SaveDrawerBalanceEvent &event);
    QCoro::Task<> _closeDrawerBalance(const CloseDrawerBalanceEvent &event);
    QCoro::Task<> _showFilterDocumentEvent(const ShowFilterDocumentsEvent &event);
    QCoro::Task<> _generateReportPDF(const GenerateDrawerBalanceReportPDFEvent &event);
    QCoro::Task<> _generateReportEXCEL(const GenerateDrawerBalanceReportEXCELEvent &event);

    // Runs a save or a close: the overlay, then a reload and the message that
    // `doneKey` names, or the error and the drawer shown before.
    QCoro::Task<> write(QCoro::Task<> call, const char *doneKey);
    enum class Report { pdf, excel };
    QCoro::Task<> report(Report kind, const GenerateReportRequest &request);
    void showError(const char *key);

    UIBloc &_ui;
    std::shared_ptr<DrawerBalanceRepositoryInterface> _repository;
    LatestRequest _loads;
    bool _loaded = false;
};
