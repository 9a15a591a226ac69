#pragma once

#include "platform/bloc/bloc.h"
#include "records/company/company_state_model.h"
#include "server/company/company_repository.h"

#include <memory>

class UIBloc;

class CompanyEvents {};
// Fetches the users' warehouse assignments again.
class GetCompanyDataEvent : public CompanyEvents {};

// The company settings' users with their warehouses.
class CompanyStates : public ModelState<CompanyStateModel> {
public:
    using ModelState::ModelState;
};

// The assignments are being fetched; carries the ones held before.
class LoadingStats : public CompanyStates {
public:
    using CompanyStates::CompanyStates;
};

// What the company settings need beyond the stored company record: the users'
// warehouse assignments. Sign-in and its restoring at start-up fetch them. A
// failed fetch keeps the assignments held before and shows an error; it never
// opens or closes the loading dialog. The error goes to the UI channel `ui`.
class CompanyBloc : public Bloc<CompanyStates> {
public:
    explicit CompanyBloc(UIBloc &ui, std::shared_ptr<CompanyRepositorynterface> repository =
                                         std::make_shared<CompanyRepository>());

    const CompanyStateModel &model() const { return state()->model; }

private:
    QCoro::Task<> _getCompanyDataEvent(const GetCompanyDataEvent &event);

    UIBloc &_ui;
    std::shared_ptr<CompanyRepositorynterface> _repository;
    // Counts the fetches, so that only the latest one's outcome is shown.
    quint64 _fetches = 0;
};
