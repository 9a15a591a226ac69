#include "ui/statistics/stats_dashboard_page_admin.h"

#include "domain/shared/app_context.h"
#include "domain/statistics/signature_expiry.h"
#include "platform/time/clock.h"
#include "server/vault/database_service.h"
#include "ui/statistics/dashboard_main_view_admin.h"
#include "ui/statistics/electronic_signature_exp_pop_up.h"

StatsDashboardPageAdmin::StatsDashboardPageAdmin(const AppContext &context,
                                                 DashboardAdminBloc &bloc, QWidget *parent)
    : DashboardPageFrame(context, parent)
    , _bloc(bloc)
    , _vault(context.vault) {
    setObjectName(QStringLiteral("statsDashboardPageAdmin"));
    build(_bloc.state());
    _bloc.listen(this, [this](const DashboardAdminBloc::StatePtr &state) {
        build(state);
        noticeExpiry();
    });
}

statistics::DashboardMainViewAdmin *StatsDashboardPageAdmin::view() const {
    return qobject_cast<statistics::DashboardMainViewAdmin *>(mainView());
}

QPushButton *StatsDashboardPageAdmin::searchOf(QScrollArea *view) const {
    return static_cast<statistics::DashboardMainViewAdmin *>(view)->period()->searchButton();
}

void StatsDashboardPageAdmin::build(const DashboardAdminBloc::StatePtr &state) {
    if (state->status == DashboardStatus::loading || !_bloc.hasFetched()) {
        showLoading();
        return;
    }
    showView(
        new statistics::DashboardMainViewAdmin(state->model, _bloc.chosenUsers(),
                                               [this](const DashboardStatsRequestAdmin &request) {
                                                   holdSearch();
                                                   _bloc.add(GetMonthStatsAdmin(request));
                                               }),
        state->status == DashboardStatus::current);
}

void StatsDashboardPageAdmin::noticeExpiry() {
    const QVariantMap company = _vault.getCompanyInformation();
    if (SignatureExpiry::takeNotice(company, Clock::now()))
        statistics::ElectronicSignatureExpPopUp::open(*SignatureExpiry::expiryDate(company), this);
}
