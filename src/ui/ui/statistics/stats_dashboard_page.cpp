#include "ui/statistics/stats_dashboard_page.h"

#include "ui/statistics/dashboard_main_view.h"

StatsDashboardPage::StatsDashboardPage(const AppContext &context, DashboardBloc &bloc,
                                       QWidget *parent)
    : DashboardPageFrame(context, parent)
    , _bloc(bloc) {
    setObjectName(QStringLiteral("statsDashboardPage"));
    build(_bloc.state());
    _bloc.listen(this, [this](const DashboardBloc::StatePtr &state) { build(state); });
}

statistics::DashboardMainView *StatsDashboardPage::view() const {
    return qobject_cast<statistics::DashboardMainView *>(mainView());
}

QPushButton *StatsDashboardPage::searchOf(QScrollArea *view) const {
    return static_cast<statistics::DashboardMainView *>(view)->period()->searchButton();
}

void StatsDashboardPage::build(const DashboardBloc::StatePtr &state) {
    if (state->status == DashboardStatus::loading || !_bloc.hasFetched()) {
        showLoading();
        return;
    }
    showView(new statistics::DashboardMainView(state->model,
                                               [this](const DashboardStatsRequest &request) {
                                                   holdSearch();
                                                   _bloc.add(GetMonthStats(request));
                                               }),
             state->status == DashboardStatus::current);
}
