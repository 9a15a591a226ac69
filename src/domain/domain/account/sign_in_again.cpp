/*
 * Lets several callers wait for one renewed sign-in. The first call to renewed() opens the
 * question and starts the deadline; later ones only join the wait. A successful login, giving up
 * or the deadline all lead to end(), whose signal resumes every waiter with the same result.
 */
#include "domain/account/sign_in_again.h"

#include "contract/account/login_request.h"
#include "platform/localization/i18n.h"
#include "platform/time/clock.h"
#include "server/account/auth_repository_interface.h"
#include "server/network/repository_error.h"
#include "server/vault/database_service.h"

#include <QPointer>

#include <QCoroSignal>

SignInAgain::SignInAgain(const DatabaseService &vault, std::function<void(SignInAgain &)> ask,
                         std::shared_ptr<AuthRepositoryInterface> repository, QObject *parent)
    : QObject(parent)
    , _vault(vault)
    , _ask(std::move(ask))
    , _repository(std::move(repository)) {
    _deadline.setSingleShot(true);
    connect(&_deadline, &QTimer::timeout, this, &SignInAgain::giveUp);
}

QString SignInAgain::userName() const {
    return _vault.getUserInformation().value(QStringLiteral("userName")).toString();
}

QCoro::Task<std::optional<TokenModel>> SignInAgain::renewed() {
    // Nobody to ask for: the sign-in is lost as before.
    if (userName().isEmpty())
        co_return std::nullopt;
    const QPointer<SignInAgain> self(this);
    if (!_asking) {
        _asking = true;
        _pair.reset();
        _deadline.start(Clock::scaled(answerWindow));
        _ask(*this);
    }
    co_await qCoro(this, &SignInAgain::ended);
    if (!self)
        co_return std::nullopt;
    // Copied, not moved: other waiters resumed by the same signal still have to read the pair.
    const std::optional<TokenModel> pair = _pair;
    co_return pair;
}

void SignInAgain::tryPassword(const QString &password) {
    // Ignored without an open question or during a running attempt, so two logins never overlap.
    if (!_asking || _trying)
        return;
    attempt(password);
}

QCoro::Task<> SignInAgain::attempt(QString password) {
    const QPointer<SignInAgain> self(this);
    _trying = true;
    Q_EMIT tryingChanged(true);
    const LoginRequest request{userName(), std::move(password)};
    std::optional<TokenModel> pair;
    QString refusal;
    try {
        pair = co_await _repository->login(request);
        if (!pair || !pair->isNotEmpty())
            refusal = i18n("login_error");
    } catch (const RepositoryError &error) {
        refusal = i18n(error.text());
    } catch (...) {
        refusal = i18n("login_error");
    }
    // The object may have been destroyed during the login call, so no member is touched before
    // this test.
    if (!self)
        co_return;
    _trying = false;
    Q_EMIT tryingChanged(false);
    if (!_asking)
        co_return; // given up meanwhile
    // A refusal leaves the question open and the deadline running: a wrong password after nine of
    // ten minutes leaves one.
    if (!refusal.isEmpty()) {
        Q_EMIT refused(refusal);
        co_return;
    }
    end(pair);
}

void SignInAgain::giveUp() {
    if (_asking)
        end(std::nullopt);
}

void SignInAgain::end(std::optional<TokenModel> pair) {
    _deadline.stop();
    _asking = false;
    // Must be set before ended() is emitted, as the waiters read it when they resume.
    _pair = std::move(pair);
    Q_EMIT ended();
}
