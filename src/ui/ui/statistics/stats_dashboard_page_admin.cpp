/*
 * Builds the administrator's view, sends its searches to the bloc, and passes follow() a callback
 * that checks the signature's expiry.
 */
#include "ui/statistics/stats_dashboard_page_admin.h"

#include "domain/shared/app_context.h"
#include "domain/statistics/signature_expiry.h"
#include "platform/time/clock.h"
#include "server/vault/database_service.h"
#include "ui/statistics/electronic_signature_exp_pop_up.h"

StatsDashboardPageAdmin::StatsDashboardPageAdmin(const AppContext &context,
                                                 DashboardAdminBloc &bloc, QWidget *parent)
    : DashboardHolderPage(context, bloc, parent)
    , _vault(context.vault) {
    setObjectName(QStringLiteral("statsDashboardPageAdmin"));
    follow([this] { noticeExpiry(); });
}

statistics::DashboardMainViewAdmin *
StatsDashboardPageAdmin::makeView(const DashboardStateModelAdmin &model) {
    // The chosen users come from the bloc, so a newly made view starts with the choice the bloc
    // holds.
    return new statistics::DashboardMainViewAdmin(
        model, _bloc.chosenUsers(), [this](const DashboardStatsRequestAdmin &request) {
            holdSearch();
            _bloc.add(GetMonthStatsAdmin(request));
        });
}

void StatsDashboardPageAdmin::noticeExpiry() {
    const QVariantMap company = _vault.getCompanyInformation();
    // The date is dereferenced unchecked: takeNotice() may answer true only for a company map that
    // yields an expiry date.
    if (SignatureExpiry::takeNotice(company, Clock::now()))
        statistics::ElectronicSignatureExpPopUp::open(*SignatureExpiry::expiryDate(company), this);
}
