/*
 * Builds the view of the user's own statistics and turns each search made in it into holdSearch()
 * followed by a GetMonthStats event with the chosen request.
 */
#include "ui/statistics/stats_dashboard_page.h"

StatsDashboardPage::StatsDashboardPage(const AppContext &context, DashboardBloc &bloc,
                                       QWidget *parent)
    : DashboardHolderPage(context, bloc, parent) {
    setObjectName(QStringLiteral("statsDashboardPage"));
    follow();
}

statistics::DashboardMainView *StatsDashboardPage::makeView(const DashboardStateModel &model) {
    return new statistics::DashboardMainView(model, [this](const DashboardStatsRequest &request) {
        holdSearch();
        _bloc.add(GetMonthStats(request));
    });
}
