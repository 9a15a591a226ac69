/*
 * Builds the administrator's scrolling statistics page, whose period panel also receives the
 * company's users and the chosen ids. The panels start without a parent and get one when
 * layOutMainView puts them in the column it shares with the other statistics view.
 */
#include "ui/statistics/dashboard_main_view_admin.h"

#include "ui/statistics/dashboard_figures_view.h"
#include "ui/statistics/dashboard_main_view.h"

namespace statistics {

DashboardMainViewAdmin::DashboardMainViewAdmin(const DashboardStateModelAdmin &model,
                                               const QStringList &chosenIds,
                                               PeriodAdmin::Search search, QWidget *parent)
    : QScrollArea(parent)
    , _period(new PeriodAdmin(model.initialDate, model.finalDate, model.companyUsers, chosenIds,
                              std::move(search)))
    , _figures(new DashboardFiguresView(DashboardFigures::of(model))) {
    setObjectName(QStringLiteral("dashboardMainViewAdmin"));
    layOutMainView(this, _period, _figures);
}

} // namespace statistics
