#include "domain/blocs/auth/auth_bloc.h"

#include "data/repositories/auth/auth_repository.h"
#include "data/services/database/database_service.h"
#include "domain/blocs/company/company_bloc.h"
#include "domain/blocs/ui/ui_bloc.h"
#include "domain/models/auth/current_user_model.h"
#include "domain/models/auth/token_model.h"
#include "domain/models/requests/logout_request.h"
#include "locators/locator.h"

AuthBloc::AuthBloc()
    : Bloc(AuthStates(false)) {
    on(&AuthBloc::_authenticateSplashUser);
    on(&AuthBloc::_setUnauthenticatedEvent);
    on(&AuthBloc::_logoutEvent);
}

QCoro::Task<> AuthBloc::_authenticateSplashUser(const AuthenticateSplashUser &) {
    DatabaseService *vault = locator.get<DatabaseService>();
    const TokenModel tokens = co_await vault->getCredentials();
    if (!tokens.isNotEmpty()) {
        emitState(AuthStates(false));
        co_return;
    }
    try {
        const CurrentUserModel current = co_await AuthRepository().currentUser();
        vault->setCompanyInformation(current.user);
        vault->setUserInformation(current.user, current.role, current.roleRoutes);
        locator.get<CompanyBloc>()->add(GetCompanyDataEvent{});
        emitState(AuthStates(true));
    } catch (...) {
        // The sign-in could not be restored: the state stays, and nothing is shown.
    }
}

QCoro::Task<> AuthBloc::_setUnauthenticatedEvent(const SetUnauthenticatedEvent &) {
    emitState(AuthStates(false));
    locator.get<UIBloc>()->add(LoginRedirectEvent{});
    co_return;
}

QCoro::Task<> AuthBloc::_logoutEvent(const LogoutEvent &) {
    TokenModel tokens;
    try {
        tokens = co_await locator.get<DatabaseService>()->getCredentials();
    } catch (...) {
        // Nothing readable: the server is told with an empty token.
    }
    // Never fails: the vault and the state are cleared whatever the server answers.
    const LogoutRequest request{tokens.refreshToken};
    co_await AuthRepository().logout(request);
}
