#include "domain/statistics/dashboard_bloc.h"

#include "records/statistics/dashboard_state_model.h"

DashboardBloc::DashboardBloc(UIBloc &ui, std::shared_ptr<DashboardRepositoryInterface> repository)
    : StatisticsBloc(DashboardStateModel::initial(), ui)
    , _repository(std::move(repository)) {
    on(&DashboardBloc::_getMonthStats);
}

QCoro::Task<> DashboardBloc::_getMonthStats(const GetMonthStats &event) {
    const DashboardStatsRequest request = event.request;
    const DashboardStateModel before = model();
    const quint64 ticket = startFetch();
    try {
        DashboardStateModel figures = co_await _repository->getStats(request);
        showAnswer(ticket, std::move(figures));
    } catch (const std::exception &) {
        showFailure(ticket, before);
    }
}
