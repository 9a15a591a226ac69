#include "server/network/session.h"

#include "domain/account/auth_bloc.h"
#include "platform/registry/locator.h"
#include "records/account/token_model.h"
#include "server/vault/database_service.h"

QCoro::Task<TokenModel> Session::credentials() {
    co_return co_await locator.get<DatabaseService>()->getCredentials();
}

QCoro::Task<> Session::storeCredentials(TokenModel tokens) {
    co_await locator.get<DatabaseService>()->setCredentials(tokens);
}

QCoro::Task<> Session::clearVault() {
    DatabaseService *vault = locator.get<DatabaseService>();
    co_await vault->destroyDatabase();
    co_await vault->initDatabase();
}

void Session::signOut() {
    locator.get<AuthBloc>()->add(SetUnauthenticatedEvent{});
}
