#pragma once

#include "platform/bloc/bloc.h"

#include <utility>

// A state whose model comes with a status, which the views read instead of
// testing the state's class. `Plain` is the status of the plain state.
template <typename M, typename Status, Status Plain> class StatusState : public ModelState<M> {
public:
    using StatusType = Status;
    explicit StatusState(M model = {}, Status status = Plain)
        : ModelState<M>(std::move(model))
        , status(status) {}
    Status status;
};

// The state class of `Base` whose status is always `S`.
template <typename Base, auto S> class WithStatus : public Base {
public:
    explicit WithStatus(typename Base::Model model)
        : Base(std::move(model), S) {}
};
