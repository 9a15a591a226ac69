#include "domain/blocs/auth/auth_bloc.h"

AuthBloc::AuthBloc() : Bloc(AuthStates(false)) {
    on(&AuthBloc::_authenticateSplashUser);
    on(&AuthBloc::_setUnauthenticatedEvent);
}

QCoro::Task<> AuthBloc::_authenticateSplashUser(const AuthenticateSplashUser &) {
    // Without a server client no stored sign-in can be checked: stay signed out.
    emitState(AuthStates(false));
    co_return;
}

QCoro::Task<> AuthBloc::_setUnauthenticatedEvent(const SetUnauthenticatedEvent &) {
    emitState(AuthStates(false));
    co_return;
}
