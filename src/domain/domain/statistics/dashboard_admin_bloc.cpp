/*
 * Passes each request for company statistics to the repository through the inherited `fetch`,
 * which emits the resulting states.
 */
#include "domain/statistics/dashboard_admin_bloc.h"

#include "records/statistics/dashboard_state_model_admin.h"

DashboardAdminBloc::DashboardAdminBloc(UIBloc &ui,
                                       std::shared_ptr<DashboardRepositoryInterface> repository)
    : StatisticsBloc(DashboardStateModelAdmin::empty(), ui)
    , _repository(std::move(repository)) {
    on(&DashboardAdminBloc::_getMonthStatsAdmin);
}

QCoro::Task<> DashboardAdminBloc::_getMonthStatsAdmin(const GetMonthStatsAdmin &event) {
    const DashboardStatsRequestAdmin request = event.request;
    // Set before `fetch` emits the loading state, so whoever reacts to that state already reads
    // the new choice.
    _chosenUsers = request.users.value_or(QStringList{});
    const auto ask = [this, request] { return _repository->getStatsAdmin(request); };
    co_await fetch(ask);
}
