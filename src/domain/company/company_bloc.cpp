#include "domain/company/company_bloc.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"

#include <exception>
#include <optional>

CompanyBloc::CompanyBloc(UIBloc &ui, std::shared_ptr<CompanyRepositorynterface> repository)
    : Bloc(CompanyStates(CompanyStateModel::empty()))
    , _ui(ui)
    , _repository(std::move(repository)) {
    on(&CompanyBloc::_getCompanyDataEvent);
}

QCoro::Task<> CompanyBloc::_getCompanyDataEvent(const GetCompanyDataEvent &) {
    const quint64 fetch = ++_fetches;
    const CompanyStateModel before = model();
    emitState(LoadingStats(before));
    std::optional<CompanyStateModel> fetched;
    try {
        fetched = co_await _repository->getCompanyInfo();
    } catch (const std::exception &) {
        // Told below with the fixed text; the repository's own is not shown.
    }
    // An earlier fetch that answers late neither replaces nor reports over a
    // later one.
    if (fetch != _fetches)
        co_return;
    emitState(CompanyStates(fetched.value_or(before)));
    if (!fetched)
        _ui.add(ErrorEvent(i18n("Error updating Company")));
}
