#pragma once

#include "domain/statistics/dashboard_events.h"
#include "domain/statistics/statistics_bloc.h"
#include "server/statistics/dashboard_repository_interface.h"

#include <memory>

// The signed-in user's statistics: the figures of the last period asked for,
// kept for the whole session. It starts with nothing counted, for a period
// that starts and ends when it was made.
class DashboardBloc : public StatisticsBloc<DashboardStates, statistics::LoadingStats> {
public:
    explicit DashboardBloc(UIBloc &ui, std::shared_ptr<DashboardRepositoryInterface> repository);

private:
    QCoro::Task<> _getMonthStats(const GetMonthStats &event);

    std::shared_ptr<DashboardRepositoryInterface> _repository;
};
