/*
 * Gives the network code one way to the stored tokens and the sign-in state, looked up through the
 * locator at each call.
 */
#include "data/repositories/network/session.h"

#include "data/services/database/database_service.h"
#include "domain/blocs/auth/auth_bloc.h"
#include "domain/models/auth/token_model.h"
#include "locators/locator.h"

QCoro::Task<TokenModel> Session::credentials() {
    co_return co_await locator.get<DatabaseService>()->getCredentials();
}

QCoro::Task<> Session::storeCredentials(TokenModel tokens) {
    co_await locator.get<DatabaseService>()->setCredentials(tokens);
}

// Opens the vault again after emptying it; when destroyDatabase throws, initDatabase is not
// reached.
QCoro::Task<> Session::clearVault() {
    DatabaseService *vault = locator.get<DatabaseService>();
    co_await vault->destroyDatabase();
    co_await vault->initDatabase();
}

void Session::signOut() {
    locator.get<AuthBloc>()->add(SetUnauthenticatedEvent{});
}
