#include "server/network/refresh_gate.h"

#include "platform/time/bounded_wait.h"
#include "records/account/logout_request.h"
#include "records/account/token_model.h"
#include "server/account/auth_repository.h"
#include "server/network/server_settings.h"
#include "server/network/session.h"
#include "server/vault/database_service.h"

#include <QLoggingCategory>
#include <QObject>
#include <QTimer>

#include <QCoroSignal>

#include <memory>

Q_LOGGING_CATEGORY(lcRefresh, "kelo.server.refresh", QtWarningMsg)

namespace {
// One refresh and the calls waiting for it. It ends once: with the pair to send
// the rejected requests again with, or with nothing when the sign-in is lost.
class PendingRefresh : public QObject {
    Q_OBJECT
public:
    PendingRefresh(QString renews, quint64 version)
        : renews(std::move(renews))
        , version(version) {
        deadline.setSingleShot(true);
    }

    void end(std::optional<TokenModel> pair) {
        if (ended)
            return;
        ended = true;
        result = std::move(pair);
        deadline.stop();
        Q_EMIT finished();
    }

    // The token whose 401 started it.
    QString renews;
    // The version of the stored pair it works for (DatabaseService).
    quint64 version;
    // Ends the refresh as failed when it takes longer than the refresh time-out.
    QTimer deadline;
    std::optional<TokenModel> result;
    bool ended = false;
    // Ended by the deadline: whatever the refresh does afterwards counts no more.
    bool givenUp = false;

Q_SIGNALS:
    void finished();
};

// The refresh that a 401 of the pair in force waits for; none while no refresh
// is under way.
std::shared_ptr<PendingRefresh> inFlight;

QCoro::Task<std::optional<TokenModel>> refresh(std::shared_ptr<PendingRefresh> pending,
                                               TokenModel sent) {
    const std::optional<TokenModel> fresh = co_await AuthRepository().refreshToken();
    if (pending->givenUp)
        co_return std::nullopt;
    if (fresh && fresh->isNotEmpty()) {
        // Stored only over the pair it renewed: a sign-in or sign-out since then
        // has changed the version, at once, even before its write is done.
        if (DatabaseService().credentialsVersion() == pending->version) {
            try {
                auto storing = Session::storeCredentials(*fresh);
                pending->version = DatabaseService().credentialsVersion();
                co_await std::move(storing);
            } catch (...) {
                co_return std::nullopt; // not stored: the call fails, the user stays
            }
            co_return fresh;
        }
        const TokenModel current = co_await Session::credentials();
        if (current.isNotEmpty())
            co_return current; // a new sign-in replaced the pair meanwhile: keep it
    }
    // No usable pair: sign out, unless a valid pair was stored meanwhile.
    const TokenModel current = co_await Session::credentials();
    if (current.isNotEmpty() && current != sent)
        co_return current;
    if (pending->givenUp)
        co_return std::nullopt;
    const LogoutRequest withoutToken{QString()};
    co_await AuthRepository().logout(withoutToken);
    co_return std::nullopt;
}

// The pair for the call that started the refresh, and for every call that joins it.
QCoro::Task<std::optional<TokenModel>> renew(std::shared_ptr<PendingRefresh> pending,
                                             QString rejectedToken) {
    const TokenModel stored = co_await Session::credentials();
    if (!stored.isNotEmpty())
        co_return std::nullopt; // signed out meanwhile: nothing to renew
    if (stored.token != rejectedToken)
        co_return stored; // renewed since this call went out
    co_return co_await refresh(std::move(pending), stored);
}

// Runs the refresh to its end and hands its outcome to the waiting calls.
QCoro::Task<> settle(std::shared_ptr<PendingRefresh> pending, QString rejectedToken) {
    std::optional<TokenModel> pair;
    try {
        pair = co_await renew(pending, std::move(rejectedToken));
    } catch (...) {
        pair.reset();
    }
    if (inFlight == pending)
        inFlight.reset();
    pending->end(std::move(pair));
}

// The vault may be what the refresh is stuck on: the user is signed out once it
// is emptied, or once the time is up, as a sign-in made before the emptying ends
// would be emptied with it.
QCoro::Task<> signOutAfterEmptying(std::chrono::milliseconds limit) {
    auto emptying = Session::clearVault();
    // The emptying has begun and changed the version: a sign-in made while it
    // runs changes it again, and is not signed out.
    const quint64 emptied = DatabaseService().credentialsVersion();
    co_await finishesWithin(std::move(emptying), limit);
    if (DatabaseService().credentialsVersion() == emptied)
        Session::signOut();
}

// A refresh that has not ended in time: the calls waiting for it fail, and the
// user is signed out unless the pair has changed since it began.
void giveUp(const std::shared_ptr<PendingRefresh> &pending) {
    qCWarning(lcRefresh).noquote()
        << QStringLiteral("The token refresh did not end within %1 ms; the sign-in is lost")
               .arg(pending->deadline.interval());
    pending->givenUp = true;
    if (inFlight == pending)
        inFlight.reset();
    const bool pairUnchanged = DatabaseService().credentialsVersion() == pending->version;
    pending->end(std::nullopt);
    if (pairUnchanged)
        auto signingOut = signOutAfterEmptying(ServerSettings().refreshTimeout());
}

std::shared_ptr<PendingRefresh> start(QString rejectedToken, quint64 version) {
    auto pending = std::make_shared<PendingRefresh>(rejectedToken, version);
    inFlight = pending;
    QObject::connect(&pending->deadline, &QTimer::timeout, pending.get(),
                     [weak = std::weak_ptr<PendingRefresh>(pending)] {
                         if (const auto alive = weak.lock())
                             giveUp(alive);
                     });
    pending->deadline.start(ServerSettings().refreshTimeout());
    // Not awaited here: every call waits on `finished`, which the deadline also gives.
    settle(pending, std::move(rejectedToken));
    return pending;
}

QCoro::Task<std::optional<TokenModel>> outcomeOf(std::shared_ptr<PendingRefresh> pending) {
    if (!pending->ended)
        co_await qCoro(pending.get(), &PendingRefresh::finished);
    const std::optional<TokenModel> result = pending->result; // every waiter reads it
    co_return result;
}
} // namespace

QCoro::Task<std::optional<TokenModel>> RefreshGate::renewedPair(QString rejectedToken) {
    std::optional<TokenModel> pair;
    // A refresh begun for an older token may hand back the very token this call
    // was refused with: this call then needs a refresh of its own, once.
    for (int round = 0; round < 2; ++round) {
        const quint64 version = DatabaseService().credentialsVersion();
        std::shared_ptr<PendingRefresh> pending = inFlight;
        // The refresh under way serves this call unless the stored pair has been
        // replaced since (a new sign-in) and this call went out with another
        // token than the one the refresh renews: a 401 of a new sign-in's pair
        // starts anew, one of the old pair still waits for the refresh.
        if (!pending || (pending->version != version && pending->renews != rejectedToken))
            pending = start(rejectedToken, version);
        pair = co_await outcomeOf(pending);
        if (!pair || pair->token != rejectedToken)
            break;
    }
    co_return pair;
}

#include "refresh_gate.moc"
