/*
 * Answers the cash drawer's events with repository calls and emits states that each carry a drawer
 * model. A save or a close ends by queuing a new load, while a report leaves the drawer as it is
 * and hands its decoded bytes to the page in a one-shot state. _loads settles overlapping loads in
 * favour of the latest, and _loaded decides whether a failed load can fall back on an earlier
 * drawer.
 */
#include "domain/drawer/drawer_balance_bloc.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"

DrawerBalanceBloc::DrawerBalanceBloc(UIBloc &ui,
                                     std::shared_ptr<DrawerBalanceRepositoryInterface> repository)
    : Bloc(DrawerBalanceStates(DrawerBalanceStateModel::initial()))
    , _ui(ui)
    , _repository(std::move(repository)) {
    on(&DrawerBalanceBloc::_getDrawerBalance);
    on(&DrawerBalanceBloc::_saveDrawerBalance);
    on(&DrawerBalanceBloc::_closeDrawerBalance);
    on(&DrawerBalanceBloc::_showFilterDocumentEvent);
    on(&DrawerBalanceBloc::_generateReportPDF);
    on(&DrawerBalanceBloc::_generateReportEXCEL);
}

DrawerBalanceRequest DrawerBalanceBloc::firstPage() {
    return DrawerBalanceRequest{};
}

void DrawerBalanceBloc::showError(const char *key) {
    _ui.add(ErrorEvent(i18n(key)));
}

QCoro::Task<> DrawerBalanceBloc::_getDrawerBalance(const GetDrawerBalanceEvent &event) {
    // A copy, because model() refers into the current state, which the next emit replaces.
    const DrawerBalanceStateModel before = model();
    const quint64 ticket = _loads.start();
    // Always: the page rebuilds after every load, and offers the previous
    // balance again.
    emitStateAlways(LoadingBalance(before));
    const DrawerBalanceRequest request = event.request;
    try {
        DrawerBalanceStateModel answer = co_await _repository->getBalance(request);
        // If load 1 is still waiting when load 2 starts, the answer to load 1 is dropped here. Its
        // failure is dropped the same way below, so it cannot raise an error over a newer drawer.
        if (!_loads.isLatest(ticket))
            co_return;
        _loaded = true;
        emitState(DrawerBalanceStates(answer));
        emitState(ShowPreviousBalanceState(std::move(answer)));
    } catch (const std::exception &) {
        if (!_loads.isLatest(ticket))
            co_return;
        showError("Drawer_Balance_Load_Error");
        // Without an earlier load, `before` is still the initial model, so it must not be shown as
        // a real drawer.
        if (_loaded)
            emitState(DrawerBalanceStates(before));
        else
            emitState(BalanceLoadFailed(before));
    }
}

QCoro::Task<> DrawerBalanceBloc::write(QCoro::Task<> call, const char *doneKey) {
    const DrawerBalanceStateModel before = model();
    _ui.add(LoadingEvent{});
    try {
        // The caller has already made the repository call; a failure carried by its task surfaces
        // at this await.
        co_await std::move(call);
    } catch (const std::exception &) {
        showError("Cash_Balance_Error");
        _ui.add(HideLoadingEvent{});
        // Always, so the page gives its buttons back even when nothing changed.
        emitStateAlways(DrawerBalanceStates(before));
        co_return;
    }
    // Reloading takes the amounts from the server instead of patching the model, and it returns
    // the page to an unfiltered first page.
    add(GetDrawerBalanceEvent(firstPage()));
    _ui.add(HideLoadingEvent{});
    _ui.add(MessageEvent(i18n(doneKey)));
}

QCoro::Task<> DrawerBalanceBloc::_saveDrawerBalance(const SaveDrawerBalanceEvent &event) {
    const SaveBalanceRequest request = event.request;
    co_await write(_repository->saveBalance(request), "Cash_Balance_Saved");
}

QCoro::Task<> DrawerBalanceBloc::_closeDrawerBalance(const CloseDrawerBalanceEvent &event) {
    const CloseCashBoxRequest request = event.request;
    co_await write(_repository->closeCashBox(request), "Cash_Box_Closed");
}

QCoro::Task<> DrawerBalanceBloc::_showFilterDocumentEvent(const ShowFilterDocumentsEvent &) {
    const DrawerBalanceStateModel shown = model();
    // The plain state follows at once, so the request to open the filter does not linger as the
    // current state and a second one differs from it again.
    emitState(ShowFilterProductState(shown));
    emitState(DrawerBalanceStates(shown));
    co_return;
}

QCoro::Task<>
DrawerBalanceBloc::_generateReportPDF(const GenerateDrawerBalanceReportPDFEvent &event) {
    co_await report(Report::pdf, event.request);
}

QCoro::Task<>
DrawerBalanceBloc::_generateReportEXCEL(const GenerateDrawerBalanceReportEXCELEvent &event) {
    co_await report(Report::excel, event.request);
}

QCoro::Task<> DrawerBalanceBloc::report(Report kind, const GenerateReportRequest &request) {
    _ui.add(LoadingEvent{});
    QString text;
    try {
        if (kind == Report::pdf)
            text = co_await _repository->generateReportPdf(request);
        else
            text = co_await _repository->generateReportExcel(request);
    } catch (const std::exception &) {
        showError("Drawer_Report_Error");
        _ui.add(HideLoadingEvent{});
        co_return;
    }
    // An empty answer means there is nothing to report, and gets its own message apart from a
    // damaged one.
    if (text.isEmpty()) {
        showError("No_Data");
        _ui.add(HideLoadingEvent{});
        co_return;
    }
    // Aborting on errors matters: by default Qt skips invalid characters and would return
    // corrupted bytes as if they were a report. Characters outside Latin-1 become "?" and are
    // refused as well.
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) {
        showError("Drawer_Report_Error");
        _ui.add(HideLoadingEvent{});
        co_return;
    }
    // Read after the await, so a load that ended in the meantime is not undone by an older drawer.
    const DrawerBalanceStateModel shown = model();
    if (kind == Report::pdf) {
        // The overlay stays under the document view, whose back button closes it.
        emitStateAlways(ShowDrawerBalanceReportPDFState(shown, decoded.decoded));
        emitState(DrawerBalanceStates(shown));
    } else {
        emitStateAlways(ShowDrawerBalanceReportEXCELState(shown, decoded.decoded));
        emitState(DrawerBalanceStates(shown));
        _ui.add(HideLoadingEvent{});
    }
}
