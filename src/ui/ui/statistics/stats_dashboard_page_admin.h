#pragma once

#include "domain/statistics/dashboard_admin_bloc.h"
#include "records/statistics/statistics_permissions.h"
#include "ui/statistics/dashboard_page_frame.h"

class DatabaseService;

namespace statistics {
class DashboardMainViewAdmin;
}

// The administrator's statistics ("/home/dashboard" with the user filter): as
// StatsDashboardPage, over the users chosen, from the session's
// DashboardAdminBloc. On each new state it also tells, once per run, of the
// company's electronic signature expiring within a week (SignatureExpiry).
class StatsDashboardPageAdmin : public statistics::DashboardPageFrame {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::dashboard;

    StatsDashboardPageAdmin(const AppContext &context, DashboardAdminBloc &bloc,
                            QWidget *parent = nullptr);

    statistics::DashboardMainViewAdmin *view() const;

protected:
    QPushButton *searchOf(QScrollArea *view) const override;

private:
    void build(const DashboardAdminBloc::StatePtr &state);
    void noticeExpiry();

    DashboardAdminBloc &_bloc;
    DatabaseService &_vault;
};
