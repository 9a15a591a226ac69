#include "server/network/refresh_gate.h"

#include "contract/account/logout_request.h"
#include "contract/account/token_model.h"
#include "server/account/auth_repository.h"
#include "server/network/request_pipeline.h"
#include "server/network/server_account.h"
#include "server/network/server_settings.h"
#include "server/network/session.h"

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
    // The version of the stored pair it works for (ServerAccount).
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

RefreshGate::PasswordPrompt &handedPrompt() {
    static RefreshGate::PasswordPrompt prompt;
    return prompt;
}

// The server refused to renew the pair: the user's password renews it instead,
// when a prompt is handed in. The refresh's own deadline does not cut the
// question short.
QCoro::Task<std::optional<TokenModel>> askPassword(std::shared_ptr<PendingRefresh> pending) {
    const RefreshGate::PasswordPrompt prompt = handedPrompt();
    if (!prompt)
        co_return std::nullopt;
    pending->deadline.stop();
    QCoro::Task<std::optional<TokenModel>> asking = prompt();
    std::optional<TokenModel> pair = co_await std::move(asking);
    if (pending->givenUp)
        co_return std::nullopt;
    co_return pair;
}

// Renews `sent`, the pair read at the refresh's version. The new pair is stored
// only over the pair it renews: a sign-in or sign-out since then has changed the
// version at once, even before its write is done, and what it stored stays.
QCoro::Task<std::optional<TokenModel>> refresh(std::shared_ptr<PendingRefresh> pending,
                                               TokenModel sent) {
    const AuthRepository::Renewal renewal = co_await AuthRepository().refreshPair(sent);
    if (pending->givenUp)
        co_return std::nullopt;
    // Not reached: the sign-in stays and the waiting calls fail; the
    // connection sign says why.
    if (!renewal.answered)
        co_return std::nullopt;
    std::optional<TokenModel> fresh = renewal.pair;
    if (!(fresh && fresh->isNotEmpty()))
        fresh = co_await askPassword(pending);
    if (pending->givenUp)
        co_return std::nullopt;
    const bool usable = fresh && fresh->isNotEmpty();
    // The pair in force, read again when it may have changed since the refresh began.
    Session::Reading current{sent, pending->version};
    if (!usable || RequestPipeline::account()->version() != pending->version) {
        current = co_await Session::read();
        if (pending->givenUp)
            co_return std::nullopt;
    }
    if (current.pair.isNotEmpty() && current.pair != sent)
        co_return current.pair; // another sign-in's pair, or a newer one: it stays
    if (usable && current.pair == sent &&
        RequestPipeline::account()->version() == current.version) {
        try {
            auto storing = Session::storeCredentials(*fresh);
            pending->version = RequestPipeline::account()->version();
            co_await std::move(storing);
        } catch (...) {
            co_return std::nullopt; // not stored: the call fails, the user stays
        }
        co_return fresh;
    }
    // No usable pair: sign out, unless a pair is stored while the server is told.
    const LogoutRequest withoutToken{QString()};
    co_await AuthRepository().logoutUnlessChanged(withoutToken, current.version);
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

// A refresh that has not ended in time: the calls waiting for it fail, and the
// user is signed out unless the pair has changed since it began.
void giveUp(const std::shared_ptr<PendingRefresh> &pending) {
    qCWarning(lcRefresh).noquote()
        << QStringLiteral("The token refresh did not end within %1 ms; the sign-in is lost")
               .arg(pending->deadline.interval());
    pending->givenUp = true;
    if (inFlight == pending)
        inFlight.reset();
    const quint64 version = pending->version;
    pending->end(std::nullopt);
    auto signingOut = Session::signOutUnlessChanged(version);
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
        const quint64 version = RequestPipeline::account()->version();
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

void RefreshGate::usePasswordPrompt(PasswordPrompt prompt) {
    handedPrompt() = std::move(prompt);
}

bool RefreshGate::asksPassword() {
    return bool(handedPrompt());
}

#include "refresh_gate.moc"
