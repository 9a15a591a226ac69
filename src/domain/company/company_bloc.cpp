#include "domain/company/company_bloc.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "server/company/company_repository.h"

#include <exception>
#include <optional>

CompanyBloc::CompanyBloc()
    : Bloc(CompanyStates(CompanyStateModel::empty())) {
    on(&CompanyBloc::_getCompanyDataEvent);
}

QCoro::Task<> CompanyBloc::_getCompanyDataEvent(const GetCompanyDataEvent &) {
    const quint64 fetch = ++_fetches;
    const CompanyStateModel before = model();
    emitState(LoadingStats(before));
    std::optional<CompanyStateModel> fetched;
    try {
        fetched = co_await CompanyRepository().getCompanyInfo();
    } catch (const std::exception &) {
        // Told below with the fixed text; the repository's own is not shown.
    }
    // An earlier fetch that answers late neither replaces nor reports over a
    // later one.
    if (fetch != _fetches)
        co_return;
    emitState(CompanyStates(fetched.value_or(before)));
    if (!fetched)
        locator.get<UIBloc>()->add(ErrorEvent(i18n("Error updating Company")));
}
