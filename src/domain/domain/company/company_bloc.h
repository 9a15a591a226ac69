#pragma once

#include "domain/company/company_events.h"
#include "domain/company/company_states.h"
#include "platform/bloc/latest_request.h"
#include "server/company/company_repository_interface.h"

#include <memory>

class UIBloc;

// What the company settings need beyond the stored company record: the users'
// warehouse assignments (sign-in and its restoring at start-up fetch them), and
// the company's writes: its settings with the electronic signature, and the
// clearing of its transaction data. A failed fetch keeps the assignments held
// before and shows an error; a fetch never opens or closes the loading dialog.
//
// A write opens the loading dialog once and closes it once, itself, whatever
// fails: so it never closes a dialog it did not open. Progress and failures go
// to the UI channel `ui`.
class CompanyBloc : public Bloc<CompanyStates> {
public:
    CompanyBloc(UIBloc &ui, std::shared_ptr<CompanyRepositoryInterface> repository);

    const CompanyStateModel &model() const { return state()->model; }
    // Whether a save or a clearing is under way (their buttons wait for it).
    bool isWriting() const { return _writes > 0; }

private:
    QCoro::Task<> _updateCompanyEvent(const UpdateCompanyEvent &event);
    QCoro::Task<> _getCompanyDataEvent(const GetCompanyDataEvent &event);
    QCoro::Task<> _clearData(const ClearDataEvent &event);

    // A write starts: the buttons wait and the loading dialog opens.
    void beginWrite();
    // The write ended: the loading dialog closes, then the outcome is told.
    void endWrite();

    UIBloc &_ui;
    std::shared_ptr<CompanyRepositoryInterface> _repository;
    LatestRequest _fetches;
    int _writes = 0;
};
