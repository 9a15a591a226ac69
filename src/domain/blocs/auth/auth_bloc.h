#pragma once

#include "domain/blocs/auth/current_user_data.h"
#include "platform/bloc/bloc.h"

class AuthEvents {};
// Restores a stored sign-in at start-up (and on narrow windows while signed out).
class AuthenticateSplashUser : public AuthEvents {};
class SetUnauthenticatedEvent : public AuthEvents {};
class LogoutEvent : public AuthEvents {};

class AuthStates : public BlocState {
public:
    explicit AuthStates(bool isAuthenticated = false)
        : isAuthenticated(isAuthenticated) {}
    bool equals(const BlocState &other) const override {
        return BlocState::equals(other) &&
               static_cast<const AuthStates &>(other).isAuthenticated == isAuthenticated;
    }
    bool isAuthenticated;
};

class AuthBloc : public Bloc<AuthStates> {
public:
    AuthBloc();

    // The in-memory current user ("userData") for the whole run.
    CurrentUserData &userData() { return _userData; }

private:
    QCoro::Task<> _authenticateSplashUser(const AuthenticateSplashUser &event);
    QCoro::Task<> _setUnauthenticatedEvent(const SetUnauthenticatedEvent &event);

    CurrentUserData _userData;
};
