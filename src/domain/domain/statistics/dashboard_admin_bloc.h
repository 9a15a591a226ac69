#pragma once

#include "domain/statistics/dashboard_events.h"
#include "domain/statistics/statistics_bloc.h"
#include "server/statistics/dashboard_repository_interface.h"

#include <memory>

// The administrator's statistics over the chosen company users, with the users
// that may be chosen; kept for the whole session like DashboardBloc.
class DashboardAdminBloc
    : public StatisticsBloc<DashboardAdminStates, statistics::LoadingStatsAdmin> {
public:
    explicit DashboardAdminBloc(UIBloc &ui,
                                std::shared_ptr<DashboardRepositoryInterface> repository);

    // The user ids of the latest fetch asked for: the choice the period panel
    // shows, so that the screen and the next request agree.
    const QStringList &chosenUsers() const { return _chosenUsers; }

private:
    QCoro::Task<> _getMonthStatsAdmin(const GetMonthStatsAdmin &event);

    std::shared_ptr<DashboardRepositoryInterface> _repository;
    QStringList _chosenUsers;
};
