#pragma once

#include "domain/statistics/dashboard_bloc.h"
#include "records/statistics/statistics_permissions.h"
#include "ui/statistics/dashboard_holder_page.h"
#include "ui/statistics/dashboard_main_view.h"

// The signed-in user's statistics ("/home/dashboard" without the user filter):
// the header, then the figures of the session's DashboardBloc with their
// period, which "Search" asks the holder to change.
class StatsDashboardPage
    : public statistics::DashboardHolderPage<DashboardBloc, statistics::DashboardMainView> {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::dashboard;

    StatsDashboardPage(const AppContext &context, DashboardBloc &bloc, QWidget *parent = nullptr);

protected:
    statistics::DashboardMainView *makeView(const DashboardStateModel &model) override;
};
