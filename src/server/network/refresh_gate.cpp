#include "server/network/refresh_gate.h"

#include "records/account/logout_request.h"
#include "records/account/token_model.h"
#include "server/account/auth_repository.h"
#include "server/network/session.h"

#include <QObject>

#include <QCoroSignal>

#include <memory>

namespace {
// The refresh under way; every call that meets a 401 meanwhile waits for it.
class PendingRefresh : public QObject {
    Q_OBJECT
public:
    std::optional<TokenModel> result;

Q_SIGNALS:
    void finished();
};

// The one piece of state of the server client: it lives only while a refresh
// is under way.
std::shared_ptr<PendingRefresh> inFlight;

QCoro::Task<std::optional<TokenModel>> outcomeOf(std::shared_ptr<PendingRefresh> pending) {
    co_await qCoro(pending.get(), &PendingRefresh::finished);
    const std::optional<TokenModel> result = pending->result; // every waiter reads it
    co_return result;
}
} // namespace

QCoro::Task<std::optional<TokenModel>> RefreshGate::renewedPair(QString rejectedToken) {
    if (inFlight)
        co_return co_await outcomeOf(inFlight);
    const TokenModel stored = co_await Session::credentials();
    if (inFlight) // began while the vault was read
        co_return co_await outcomeOf(inFlight);
    if (!stored.isNotEmpty())
        co_return std::nullopt; // signed out meanwhile: nothing to renew
    if (stored.token != rejectedToken)
        co_return stored; // renewed since this call went out

    const auto pending = std::make_shared<PendingRefresh>();
    inFlight = pending;
    try {
        pending->result = co_await refresh(stored);
    } catch (...) {
        pending->result.reset();
    }
    inFlight.reset();
    Q_EMIT pending->finished();
    const std::optional<TokenModel> result = pending->result;
    co_return result;
}

QCoro::Task<std::optional<TokenModel>> RefreshGate::refresh(TokenModel sent) {
    const std::optional<TokenModel> fresh = co_await AuthRepository().refreshToken();
    if (fresh && fresh->isNotEmpty()) {
        const TokenModel current = co_await Session::credentials();
        if (current == sent) {
            try {
                co_await Session::storeCredentials(*fresh);
            } catch (...) {
                co_return std::nullopt; // not stored: the call fails, the user stays
            }
            co_return fresh;
        }
        if (current.isNotEmpty())
            co_return current; // a new sign-in replaced the pair meanwhile: keep it
    }
    // No usable pair: sign out, unless a valid pair was stored meanwhile.
    const TokenModel current = co_await Session::credentials();
    if (current.isNotEmpty() && current != sent)
        co_return current;
    const LogoutRequest withoutToken{QString()};
    co_await AuthRepository().logout(withoutToken);
    co_return std::nullopt;
}

#include "refresh_gate.moc"
