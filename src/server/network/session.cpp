#include "server/network/session.h"

#include "platform/time/bounded_wait.h"
#include "server/network/server_settings.h"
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

QCoro::Task<Session::Reading> Session::read() {
    DatabaseService vault;
    // The version before the reading is asked for: the reading takes its place
    // in the vault's line at once, after every change asked for until now.
    const quint64 version = vault.credentialsVersion();
    const TokenModel pair = co_await vault.getCredentials();
    co_return Reading{pair, version};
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

QCoro::Task<bool> Session::signOutUnlessChanged(quint64 version) {
    if (DatabaseService().credentialsVersion() != version)
        co_return false;
    auto clearing = clearVault();
    // The emptying has been asked for and changed the version: a sign-in asked
    // for while it runs changes it again, is stored after it, and stays.
    const quint64 emptied = DatabaseService().credentialsVersion();
    // The vault may be what is stuck (a refresh that never ended may wait on it):
    // the user is signed out once the time is up all the same. A failed emptying
    // signs out too.
    co_await finishesWithin(std::move(clearing), ServerSettings().refreshTimeout());
    if (DatabaseService().credentialsVersion() == emptied)
        signOut();
    co_return true;
}
