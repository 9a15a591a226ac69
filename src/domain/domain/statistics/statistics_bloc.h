#pragma once

#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/statistics/dashboard_states.h"
#include "platform/bloc/bloc.h"
#include "platform/bloc/latest_request.h"
#include "platform/localization/i18n.h"

// What the two statistics holders share: one fetch that shows the loading view,
// then the answer. Fetches may overlap (the route's and a "Search"); only the
// latest one's outcome is shown, so a slow earlier answer never replaces the
// period the user asked for last.
//
// A failed fetch keeps the figures shown before it, marked as not current, and
// says so in the error bar: zeros would read as a period without sales.
template <typename States, typename Loading> class StatisticsBloc : public Bloc<States> {
public:
    using Model = typename States::Model;

    const Model &model() const { return this->state()->model; }
    // Whether a fetch has ended yet: before, the figures are the empty ones of
    // the start, which a page must not show as if counted.
    bool hasFetched() const { return _fetched; }

protected:
    StatisticsBloc(Model initial, UIBloc &ui)
        : Bloc<States>(States(std::move(initial)))
        , _ui(ui) {}

    // Runs `ask` (a call returning the figures' task) as the latest fetch: the
    // loading view over the figures shown, then its answer, or the failure.
    template <typename Ask> QCoro::Task<> fetch(Ask ask) {
        const Model before = model();
        const quint64 ticket = _requests.start();
        this->emitState(Loading(before));
        try {
            Model figures = co_await ask();
            showAnswer(ticket, std::move(figures));
        } catch (const std::exception &) {
            showFailure(ticket, before);
        }
    }

private:
    void showAnswer(quint64 ticket, Model figures) {
        if (!_requests.isLatest(ticket))
            return;
        _fetched = true;
        this->emitState(States(std::move(figures)));
    }
    // `before`: the figures shown when the fetch started.
    void showFailure(quint64 ticket, const Model &before) {
        if (!_requests.isLatest(ticket))
            return;
        _fetched = true;
        _ui.add(ErrorEvent(i18n("get_stats_error")));
        this->emitState(States(before, DashboardStatus::notCurrent));
    }

    UIBloc &_ui;
    LatestRequest _requests;
    bool _fetched = false;
};
