#pragma once

#include "domain/statistics/dashboard_admin_bloc.h"
#include "records/statistics/statistics_permissions.h"
#include "ui/statistics/dashboard_holder_page.h"
#include "ui/statistics/dashboard_main_view_admin.h"

class DatabaseService;

// The administrator's statistics ("/home/dashboard" with the user filter): as
// StatsDashboardPage, over the users chosen, from the session's
// DashboardAdminBloc. On each new state it also tells, once per run, of the
// company's electronic signature expiring within a week (SignatureExpiry).
class StatsDashboardPageAdmin
    : public statistics::DashboardHolderPage<DashboardAdminBloc,
                                             statistics::DashboardMainViewAdmin> {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::dashboard;

    StatsDashboardPageAdmin(const AppContext &context, DashboardAdminBloc &bloc,
                            QWidget *parent = nullptr);

protected:
    statistics::DashboardMainViewAdmin *makeView(const DashboardStateModelAdmin &model) override;

private:
    void noticeExpiry();

    DatabaseService &_vault;
};
