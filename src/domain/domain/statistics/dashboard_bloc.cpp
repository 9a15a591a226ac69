/*
 * Answers each request for the user's own statistics by giving the inherited `fetch` a repository
 * call to run.
 */
#include "domain/statistics/dashboard_bloc.h"

#include "records/statistics/dashboard_state_model.h"

DashboardBloc::DashboardBloc(UIBloc &ui, std::shared_ptr<DashboardRepositoryInterface> repository)
    : StatisticsBloc(DashboardStateModel::initial(), ui)
    , _repository(std::move(repository)) {
    on(&DashboardBloc::_getMonthStats);
}

QCoro::Task<> DashboardBloc::_getMonthStats(const GetMonthStats &event) {
    // Copied so that nothing after a suspension depends on the event reference.
    const DashboardStatsRequest request = event.request;
    const auto ask = [this, request] { return _repository->getStats(request); };
    co_await fetch(ask);
}
