#include "domain/account/auth_bloc.h"

#include "contract/account/logout_request.h"
#include "contract/account/token_model.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/time/clock.h"
#include "records/account/current_user_model.h"
#include "server/network/repository_error.h"
#include "server/vault/credential_store_error.h"
#include "server/vault/database_service.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>

#include <QCoroTimer>

#include <exception>

Q_LOGGING_CATEGORY(lcAuth, "kelo.auth")

namespace {
// What the user can do about a password store that failed. On Linux the store
// is a service of its own that a till without a desktop may lack.
const char *credentialStoreKey(CredentialStoreError::Reason reason) {
    switch (reason) {
    case CredentialStoreError::Reason::Missing:
#if defined(Q_OS_WIN)
        return "password_store_missing_windows";
#elif defined(Q_OS_MACOS)
        return "password_store_missing_macos";
#else
        return "password_store_missing_linux";
#endif
    case CredentialStoreError::Reason::Refused:
        return "password_store_refused";
    case CredentialStoreError::Reason::Other:
        break;
    }
    return "The system's password store is not available";
}

// The text to show for a failure: the server client's text, translated, or
// `fallbackKey` for any other failure (the vault's, for one).
QString failureText(std::exception_ptr failure, const char *fallbackKey) {
    try {
        std::rethrow_exception(failure);
    } catch (const RepositoryError &error) {
        return i18n(error.text());
    } catch (const CredentialStoreError &error) {
        // Trying again does not help: the user has to fix the system.
        qCWarning(lcAuth) << error.what();
        return i18n(credentialStoreKey(error.reason()));
    } catch (const std::exception &error) {
        qCWarning(lcAuth) << error.what();
    } catch (...) {
    }
    return i18n(fallbackKey);
}

bool isCredentialStoreFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const CredentialStoreError &) {
        return true;
    } catch (...) {
        return false;
    }
}

// A deliberate wait of the clock that does not end early: the default coarse timers may fire up to
// 5 % before their time.
QCoro::Task<> pause(std::chrono::milliseconds delay) {
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(Clock::scaled(delay));
    co_await timer;
}
} // namespace

AuthBloc::AuthBloc(UIBloc &ui, DatabaseService &vault, const FeaturePages &known,
                   std::shared_ptr<AuthRepositoryInterface> repository)
    : Bloc(AuthStates(false))
    , _ui(ui)
    , _vault(vault)
    , _known(known)
    , _repository(std::move(repository)) {
    on(&AuthBloc::_registerUser);
    on(&AuthBloc::_confirmEmail);
    on(&AuthBloc::_loginUser);
    on(&AuthBloc::_authenticateSplashUser);
    on(&AuthBloc::_setUnauthenticatedEvent);
    on(&AuthBloc::_logoutEvent);
    on(&AuthBloc::_forgotPasswordEvent);
    on(&AuthBloc::_resetPasswordEvent);
    on(&AuthBloc::_showUpdateEndpointEvent);
    on(&AuthBloc::_updateEndpointEvent);
}

void AuthBloc::storeUser(const CurrentUserModel &current) {
    _vault.setCompanyInformation(current.user);
    _vault.setUserInformation(current.user, current.role, current.roleRoutes, _known);
}

QCoro::Task<> AuthBloc::forgetSignIn() {
    try {
        co_await _vault.destroyDatabase();
    } catch (const VaultError &error) {
        qCWarning(lcAuth) << error.what();
    }
}

void AuthBloc::reloadCompany() {
    if (_reloadCompany)
        _reloadCompany();
}

void AuthBloc::fail(const QString &text) {
    _ui.add(HideLoadingEvent{});
    _ui.add(ErrorEvent(text));
    emitState(AuthStates(false));
}

QCoro::Task<bool> AuthBloc::underLoading(QCoro::Task<> call) {
    _ui.add(LoadingEvent{});
    try {
        co_await std::move(call);
    } catch (...) {
        fail(failureText(std::current_exception(), "server_error"));
        co_return false;
    }
    _ui.add(HideLoadingEvent{});
    co_return true;
}

QCoro::Task<> AuthBloc::_registerUser(const RegisterUser &event) {
    const bool registered = co_await underLoading(_repository->register_(event.request));
    if (!registered)
        co_return;
    co_await pause(settleDelay);
    emitState(AuthSuccessRegistration(event.request.email));
    emitState(AuthStates(false));
}

QCoro::Task<> AuthBloc::_confirmEmail(const ConfirmEmail &event) {
    bool confirmed = true;
    try {
        co_await _repository->confirmEmail(event.request);
    } catch (...) {
        confirmed = false;
    }
    // One-shot, so that the answer to every request reaches the page, also when
    // it is the same as the last one.
    emitState(ConfirmEmailState(confirmed));
    emitState(AuthStates(false));
}

QCoro::Task<> AuthBloc::_loginUser(const LoginUser &event) {
    _ui.add(LoadingEvent{});
    std::optional<QString> failure;
    bool written = false;
    bool storeRefused = false;
    std::optional<TokenModel> tokens;
    try {
        tokens = co_await _repository->login(event.request);
        co_await pause(settleDelay);
        if (!tokens || !tokens->isNotEmpty())
            throw RepositoryError(QStringLiteral("login_error"));
        // The current-user call needs the pair stored; should anything after
        // this fail, the pair goes again.
        written = true;
        co_await _vault.setCredentials(*tokens);
        storeUser(co_await _repository->currentUser());
        reloadCompany();
    } catch (...) {
        failure = failureText(std::current_exception(), "login_error");
        storeRefused = isCredentialStoreFailure(std::current_exception());
    }
    if (failure) {
        if (written)
            co_await forgetSignIn();
        // The server opened a session that cannot be kept here: end it there.
        if (storeRefused && tokens) {
            const LogoutRequest request{tokens->refreshToken};
            co_await _repository->endSession(request);
        }
        fail(*failure);
        co_return;
    }
    // For support: when a session began; who is in the shop's own records.
    qCInfo(lcAuth) << "Signed in";
    emitState(AuthStates(true));
    _ui.add(HideLoadingEvent{});
}

QCoro::Task<> AuthBloc::_authenticateSplashUser(const AuthenticateSplashUser &) {
    const TokenModel tokens = co_await _vault.getCredentials();
    if (!tokens.isNotEmpty()) {
        emitState(AuthStates(false));
        co_return;
    }
    try {
        storeUser(co_await _repository->currentUser());
        reloadCompany();
        qCInfo(lcAuth) << "Signed in: the stored sign-in was restored";
        emitState(AuthStates(true));
    } catch (...) {
        // The sign-in could not be restored: the state stays, and nothing is shown.
    }
}

QCoro::Task<> AuthBloc::_setUnauthenticatedEvent(const SetUnauthenticatedEvent &) {
    // Signed out without asking (a refused or failed token refresh): the
    // channel says that the session ended, once, instead of each failure.
    const bool asked = std::exchange(_signOutAsked, false);
    const bool wasSignedIn = state()->isAuthenticated;
    if (wasSignedIn)
        qCInfo(lcAuth) << (asked ? "Signed out" : "Signed out: the session ended");
    emitState(AuthStates(false));
    _ui.add(LoginRedirectEvent(wasSignedIn && !asked));
    co_return;
}

QCoro::Task<> AuthBloc::_logoutEvent(const LogoutEvent &) {
    _signOutAsked = true;
    TokenModel tokens;
    try {
        tokens = co_await _vault.getCredentials();
    } catch (...) {
        // Nothing readable: the server is told with an empty token.
    }
    // Never fails: the vault and the state are cleared whatever the server answers.
    const LogoutRequest request{tokens.refreshToken};
    co_await _repository->logout(request);
}

QCoro::Task<> AuthBloc::_forgotPasswordEvent(const ForgotPasswordEvent &event) {
    _ui.add(LoadingEvent{});
    QString answer;
    try {
        answer = co_await _repository->forgotPassword(event.request);
    } catch (...) {
        fail(failureText(std::current_exception(), "server_error"));
        co_return;
    }
    _ui.add(HideLoadingEvent{});
    if (answer.isEmpty()) {
        _ui.add(ErrorEvent(i18n("User not found")));
        co_return;
    }
    // The page opens its dialog on EmailSent: the loading dialog must have gone
    // first, or closing it would close the new dialog instead.
    co_await pause(settleDelay);
    emitState(ForgotPasswordState(answer));
    emitState(EmailSent(answer));
}

QCoro::Task<> AuthBloc::_resetPasswordEvent(const ResetPasswordEvent &event) {
    const bool reset = co_await underLoading(_repository->resetPassword(event.request));
    if (!reset)
        co_return;
    co_await pause(settleDelay);
    // One-shot, so that a second reset in the same run is shown too.
    emitState(PasswordReset{});
    emitState(AuthStates(false));
}

QCoro::Task<> AuthBloc::_showUpdateEndpointEvent(const ShowUpdateEndpointEvent &) {
    emitState(ShowUpdateEndpointState{});
    emitState(AuthStates(false));
    co_return;
}

QCoro::Task<> AuthBloc::_updateEndpointEvent(const UpdateEndpointEvent &event) {
    _ui.add(LoadingEvent{});
    try {
        // Sent to the new address itself; the stored one changes only once the
        // new server has taken the change.
        co_await _repository->updateEndpointUrl(event.request);
        _vault.setCustomApiUrl(event.request.apiUrl);
    } catch (...) {
        fail(failureText(std::current_exception(), "server_error"));
        co_return;
    }
    _ui.add(HideLoadingEvent{});
    _ui.add(MessageEvent(i18n("URL Updated Succesfully, please restart the app")));
    // The server client keeps the address it started with, so the program ends.
    co_await pause(restartDelay);
    if (_quit)
        _quit();
    else
        QCoreApplication::exit(0);
}
