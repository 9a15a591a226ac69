#pragma once

#include "platform/bloc/status_state.h"
#include "records/statistics/dashboard_state_model.h"
#include "records/statistics/dashboard_state_model_admin.h"

// What a statistics page shows of its state: the figures of the latest answer,
// the loading view, or the figures of an earlier answer after the latest fetch
// failed. Those stay on screen marked as not current, so that a failure never
// reads as a period without sales.
enum class DashboardStatus { current, loading, notCurrent };

// A statistics state: its figures and whether they are current. Two states with
// the same figures but another status are different states, so a failure after
// an equal answer still reaches the page.
template <typename M>
class DashboardStatusState : public StatusState<M, DashboardStatus, DashboardStatus::current> {
public:
    using StatusState<M, DashboardStatus, DashboardStatus::current>::StatusState;
    bool equals(const BlocState &other) const override {
        return ModelState<M>::equals(other) &&
               static_cast<const DashboardStatusState &>(other).status == this->status;
    }
};

// The signed-in user's figures.
class DashboardStates : public DashboardStatusState<DashboardStateModel> {
public:
    using DashboardStatusState::DashboardStatusState;
};

// The company settings have a LoadingStats of their own.
namespace statistics {
// A fetch is under way; the model is the one shown before it.
class LoadingStats : public WithStatus<DashboardStates, DashboardStatus::loading> {
public:
    using WithStatus::WithStatus;
};
} // namespace statistics

// The administrator's figures over the chosen users.
class DashboardAdminStates : public DashboardStatusState<DashboardStateModelAdmin> {
public:
    using DashboardStatusState::DashboardStatusState;
};

namespace statistics {
// A fetch is under way; the model is the one shown before it.
class LoadingStatsAdmin : public WithStatus<DashboardAdminStates, DashboardStatus::loading> {
public:
    using WithStatus::WithStatus;
};
} // namespace statistics
