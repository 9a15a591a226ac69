#include "server/network/session.h"

#include "records/account/token_model.h"
#include "server/vault/database_service.h"

namespace {
std::function<void()> &signOutHandler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

QCoro::Task<TokenModel> Session::credentials() {
    co_return co_await DatabaseService().getCredentials();
}

QCoro::Task<> Session::storeCredentials(TokenModel tokens) {
    co_await DatabaseService().setCredentials(tokens);
}

QCoro::Task<> Session::clearVault() {
    DatabaseService vault;
    co_await vault.destroyDatabase();
    co_await vault.initDatabase();
}

void Session::signOut() {
    if (signOutHandler())
        signOutHandler()();
}

void Session::setSignOutHandler(std::function<void()> handler) {
    signOutHandler() = std::move(handler);
}
