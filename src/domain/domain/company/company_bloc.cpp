#include "domain/company/company_bloc.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "records/company/company_state_model.h"

#include <exception>
#include <optional>

CompanyBloc::CompanyBloc(UIBloc &ui, std::shared_ptr<CompanyRepositoryInterface> repository)
    : Bloc(CompanyStates(CompanyStateModel::empty()))
    , _ui(ui)
    , _repository(std::move(repository)) {
    on(&CompanyBloc::_updateCompanyEvent);
    on(&CompanyBloc::_getCompanyDataEvent);
    on(&CompanyBloc::_clearData);
}

void CompanyBloc::beginWrite() {
    ++_writes;
    emitState(WritingCompany(model()));
    _ui.add(LoadingEvent{});
}

void CompanyBloc::endWrite() {
    --_writes;
    _ui.add(HideLoadingEvent{});
}

QCoro::Task<> CompanyBloc::_updateCompanyEvent(const UpdateCompanyEvent &event) {
    beginWrite();
    bool updated = false;
    bool uploaded = false;
    try {
        co_await _repository->update(event.request);
        updated = true;
        // The certificate goes only once the company took its settings, so a
        // refused save never leaves a new signature on an old company.
        if (event.signature) {
            co_await _repository->uploadElectronicSignature(*event.signature);
            uploaded = true;
        }
    } catch (const std::exception &) {
        // Told below with the fixed text; the repository's own is not shown.
    }
    endWrite();
    if (!updated)
        _ui.add(ErrorEvent(i18n("Error updating Company")));
    else if (event.signature && !uploaded)
        _ui.add(ErrorEvent(i18n("upload_electronic_signature_error")));
    else if (!uploaded)
        _ui.add(MessageEvent(i18n("Company updated successfully")));
    if (uploaded)
        emitState(ShowElectronicSignatureMessageState(model()));
    emitState(CompanyStates(model()));
    if (updated)
        add(GetCompanyDataEvent{});
}

QCoro::Task<> CompanyBloc::_getCompanyDataEvent(const GetCompanyDataEvent &) {
    const quint64 fetch = _fetches.start();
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
    if (!_fetches.isLatest(fetch))
        co_return;
    emitState(CompanyStates(fetched.value_or(before)));
    if (!fetched)
        _ui.add(ErrorEvent(i18n("Error updating Company")));
}

QCoro::Task<> CompanyBloc::_clearData(const ClearDataEvent &) {
    beginWrite();
    bool cleared = false;
    try {
        co_await _repository->clearTransactions();
        cleared = true;
    } catch (const std::exception &) {
        // Told below with the fixed text.
    }
    endWrite();
    if (cleared)
        _ui.add(MessageEvent(i18n("Data Cleared successfully")));
    else
        _ui.add(ErrorEvent(i18n("Error deleting Data")));
    emitState(CompanyStates(model()));
}
