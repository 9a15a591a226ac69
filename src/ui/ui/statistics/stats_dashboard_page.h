#pragma once

#include "domain/statistics/dashboard_bloc.h"
#include "records/statistics/statistics_permissions.h"
#include "ui/statistics/dashboard_page_frame.h"

namespace statistics {
class DashboardMainView;
}

// The signed-in user's statistics ("/home/dashboard" without the user filter):
// the header, then the figures of the session's DashboardBloc with their
// period, which "Search" asks the holder to change.
class StatsDashboardPage : public statistics::DashboardPageFrame {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::dashboard;

    StatsDashboardPage(const AppContext &context, DashboardBloc &bloc, QWidget *parent = nullptr);

    statistics::DashboardMainView *view() const;

protected:
    QPushButton *searchOf(QScrollArea *view) const override;

private:
    void build(const DashboardBloc::StatePtr &state);

    DashboardBloc &_bloc;
};
