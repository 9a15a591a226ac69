#include "server/network/session.h"

#include "platform/time/bounded_wait.h"
#include "server/network/request_pipeline.h"
#include "server/network/server_settings.h"

namespace {
std::function<void()> &signOutHandler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

QCoro::Task<TokenModel> Session::credentials() {
    const std::shared_ptr<ServerAccount> account = RequestPipeline::account();
    co_return co_await account->credentials();
}

QCoro::Task<Session::Reading> Session::read() {
    const std::shared_ptr<ServerAccount> account = RequestPipeline::account();
    co_return co_await account->read();
}

QCoro::Task<> Session::storeCredentials(TokenModel tokens) {
    const std::shared_ptr<ServerAccount> account = RequestPipeline::account();
    co_await account->store(std::move(tokens));
}

QCoro::Task<> Session::clearVault() {
    const std::shared_ptr<ServerAccount> account = RequestPipeline::account();
    co_await account->clear();
}

void Session::signOut() {
    if (signOutHandler())
        signOutHandler()();
}

void Session::setSignOutHandler(std::function<void()> handler) {
    signOutHandler() = std::move(handler);
}

QCoro::Task<bool> Session::signOutUnlessChanged(quint64 version) {
    const std::shared_ptr<ServerAccount> account = RequestPipeline::account();
    if (account->version() != version)
        co_return false;
    auto clearing = clearVault();
    // The emptying has been asked for and changed the version: a sign-in asked
    // for while it runs changes it again, is stored after it, and stays.
    const quint64 emptied = account->version();
    // The vault may be what is stuck (a refresh that never ended may wait on it):
    // the user is signed out once the time is up all the same. A failed emptying
    // signs out too.
    co_await finishesWithin(std::move(clearing), ServerSettings().refreshTimeout());
    if (account->version() == emptied)
        signOut();
    co_return true;
}
