/*
 * Turns each feedback event into states for the listeners, one handler per event class. Loading
 * and its end emit a single state, while the other handlers emit a signal and then the plain
 * state.
 */
#include "domain/shared/ui_channel/ui_bloc.h"

UIBloc::UIBloc()
    : Bloc(UIStates{}) {
    on(&UIBloc::_loading);
    on(&UIBloc::_hideLoading);
    on(&UIBloc::_error);
    on(&UIBloc::_message);
    on(&UIBloc::_loginRedirect);
}

QCoro::Task<> UIBloc::_loading(const LoadingEvent &) {
    emitState(ui::Loading{});
    co_return;
}

QCoro::Task<> UIBloc::_hideLoading(const HideLoadingEvent &) {
    emitState(ui::HideLoading{});
    co_return;
}

// Nothing is awaited, so both states go out in one run. Two equal errors give Error, plain, Error,
// plain, and the second still counts as a change.
QCoro::Task<> UIBloc::_error(const ErrorEvent &event) {
    emitState(ui::Error(event.message));
    emitState(UIStates{});
    co_return;
}

QCoro::Task<> UIBloc::_message(const MessageEvent &event) {
    emitState(ui::Message(event.message));
    emitState(UIStates{});
    co_return;
}

QCoro::Task<> UIBloc::_loginRedirect(const LoginRedirectEvent &) {
    emitState(ui::LoginRedirect{});
    emitState(UIStates{});
    co_return;
}
