#pragma once

#include "domain/blocs/auth/current_user_data.h"
#include "platform/bloc/bloc.h"

class AuthEvents {};
// Restores a stored sign-in at start-up (and on narrow windows while signed out).
class AuthenticateSplashUser : public AuthEvents {};
// Posted by the server client after every sign-out.
class SetUnauthenticatedEvent : public AuthEvents {};
// Signs the user out, on the server and here.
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

// Whether a user is signed in, and the account requests. The registry's
// DatabaseService, UIBloc and CompanyBloc are its collaborators.
class AuthBloc : public Bloc<AuthStates> {
public:
    AuthBloc();

    // The in-memory current user ("userData") for the whole run.
    CurrentUserData &userData() { return _userData; }

private:
    QCoro::Task<> _authenticateSplashUser(const AuthenticateSplashUser &event);
    QCoro::Task<> _setUnauthenticatedEvent(const SetUnauthenticatedEvent &event);
    QCoro::Task<> _logoutEvent(const LogoutEvent &event);

    CurrentUserData _userData;
};
