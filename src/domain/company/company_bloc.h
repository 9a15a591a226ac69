#pragma once

#include "platform/bloc/bloc.h"
#include "records/company/company_state_model.h"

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
// opens or closes the loading dialog.
class CompanyBloc : public Bloc<CompanyStates> {
public:
    CompanyBloc();

    const CompanyStateModel &model() const { return state()->model; }

private:
    QCoro::Task<> _getCompanyDataEvent(const GetCompanyDataEvent &event);

    // Counts the fetches, so that only the latest one's outcome is shown.
    quint64 _fetches = 0;
};
