/*
 * Registers the welcome route and the statistics page, with one bloc for a user's own figures and
 * one for the administrator's. When the statistics route is entered, its handler reads the
 * permission, starts the fetch on the matching bloc and returns a factory that builds the matching
 * page on that same bloc. The fetch is therefore asked for before the page exists, and the page
 * picks up its state from the bloc.
 */
#include "ui/statistics/statistics_feature.h"

#include "domain/statistics/dashboard_admin_bloc.h"
#include "domain/statistics/dashboard_bloc.h"
#include "records/shared/permissions/route_paths.h"
#include "records/statistics/statistics_permissions.h"
#include "server/statistics/dashboard_repository.h"
#include "server/vault/route_permission.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"
#include "ui/statistics/dashboard_page.h"
#include "ui/statistics/stats_dashboard_page.h"
#include "ui/statistics/stats_dashboard_page_admin.h"

void registerStatistics(FeatureRegistry &features) {
    // The lambdas below keep a reference to the context, not a copy, so it must outlive the
    // registered blocs and pages.
    const AppContext &context = features.context();
    // The holders are captured by value further down, because these locals end with this function
    // while the handlers run later.
    const SessionHolder<DashboardBloc> userStats =
        features.addPerSession<DashboardBloc>([&context] {
            return std::make_unique<DashboardBloc>(context.ui,
                                                   std::make_shared<DashboardRepository>());
        });
    const SessionHolder<DashboardAdminBloc> adminStats =
        features.addPerSession<DashboardAdminBloc>([&context] {
            return std::make_unique<DashboardAdminBloc>(context.ui,
                                                        std::make_shared<DashboardRepository>());
        });
    features.addRoutes({Route::of<DashboardPage>(RoutePaths::root)});
    const FeaturePage dashboard{.path = RoutePaths::dashboard,
                                .order = 10,
                                .label = QStringLiteral("Dashboard"),
                                .icon = QStringLiteral("dashboard"),
                                .module = QStringLiteral("dashboard"),
                                .actions = {ActionKeys::Dashboard::userFilter}};
    // The user filter decides both the fetch and the page, read once from the
    // stored grants, so the two always agree. Without dates (and users) the
    // server chooses the period.
    features.addPage(
        dashboard,
        FramedRoute::home(
            context, dashboard, [&context, userStats, adminStats](const RouterState &) {
                // Read on each run of the handler, so a later visit follows the grants stored by
                // then.
                const bool admin = RoutePermission(context.vault)
                                       .checkActionPermission(ActionKeys::Dashboard::userFilter);
                if (admin)
                    adminStats->add(GetMonthStatsAdmin{});
                else
                    userStats->add(GetMonthStats{});
                // The factory captures the answer rather than asking again: grants that change
                // before the page is built cannot pair the administrator's page with the user's
                // fetch.
                return PageFactory(
                    [&context, admin, userStats, adminStats]() -> std::unique_ptr<QWidget> {
                        if (admin)
                            return std::make_unique<StatsDashboardPageAdmin>(context, *adminStats);
                        return std::make_unique<StatsDashboardPage>(context, *userStats);
                    });
            }));
}
