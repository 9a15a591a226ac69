/*
 * Checks how account calls, logout, the splash step and a token refresh behave when the server
 * cannot be reached. Each test starts signed out but with a stored pair and a kitchen family, and
 * with a spy on the UI bloc that records its events. Logout must clear the stored data even so,
 * while other failures must leave it alone. The redirect to the login page, seen through the spy,
 * tells the two outcomes apart.
 */
#include "awaited.h"
#include "fake_server.h"
#include "server_session.h"

#include "contract/account/confirm_email_request.h"
#include "contract/account/forgot_password_request.h"
#include "contract/account/login_request.h"
#include "contract/account/logout_request.h"
#include "contract/account/register_user_request.h"
#include "contract/account/token_model.h"
#include "domain/account/auth_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/registry/locator.h"
#include "records/account/current_user_model.h"
#include "server/account/auth_repository.h"
#include "server/network/request_pipeline.h"
#include "server/vault/database_service.h"

#include <QSignalSpy>
#include <QTest>

namespace {
template <typename T> QString outcomeOf(QCoro::Task<T> task) {
    return Awaited::failureOf(std::move(task));
}

// The first signal argument is matched against the type name of the event. The spy keeps its
// records, so this finds a redirect raised at any time since init.
bool redirectedToLogin(const QSignalSpy &spy) {
    for (const QList<QVariant> &arguments : spy) {
        if (arguments.first().toByteArray() == QByteArray(typeid(LoginRedirectEvent).name()))
            return true;
    }
    return false;
}
} // namespace

// Every endpoint of this executable points at a port where nothing listens.
class TestServerUnreachable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        _session =
            std::make_unique<ServerSession>(QStringLiteral("http://127.0.0.1:%1").arg(_nowhere));
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        DatabaseService().setKitchenFamily(QStringLiteral("Bebidas"));
        // Attached after the session and the stored data are in place, so events raised during
        // that setup are not recorded.
        _ui = std::make_unique<QSignalSpy>(locator.get<UIBloc>(), &BlocBase::eventAdded);
    }
    void cleanup() {
        _ui.reset();
        _session.reset();
    }

    void accountCallsFailWithTheirKeys() {
        QCOMPARE(outcomeOf(AuthRepository().login(LoginRequest{"ana", "pw"})),
                 QStringLiteral("login_error"));
        QCOMPARE(outcomeOf(AuthRepository().register_(RegisterUserRequest{})),
                 QStringLiteral("register_error"));
        QCOMPARE(outcomeOf(AuthRepository().confirmEmail(ConfirmEmailRequest{})),
                 QStringLiteral("error_validating_user"));
        // The expected key is the one register_ uses, not one of its own.
        QCOMPARE(outcomeOf(AuthRepository().forgotPassword(ForgotPasswordRequest{})),
                 QStringLiteral("register_error"));
        // For this call the test does not fix the text, only that there is one. The pair must
        // still be stored after all five failures.
        const QString currentUser = outcomeOf(AuthRepository().currentUser());
        QVERIFY(!currentUser.isEmpty());
        QVERIFY(_session->storedPair().isNotEmpty());
    }

    void logoutStillClearsTheVaultAndSignsOut() {
        // waitFor blocks until the logout task ends, so the vault can be checked at once. The
        // redirect may come later and is polled for.
        QCoro::waitFor(AuthRepository().logout(LogoutRequest{QStringLiteral("refresh-1")}));
        QVERIFY(!_session->storedPair().isNotEmpty());
        QVERIFY(!DatabaseService().getKitchenFamily());
        QTRY_VERIFY(redirectedToLogin(*_ui));
    }

    void theLogoutEventStillSignsOut() {
        locator.get<AuthBloc>()->add(LogoutEvent{});
        QTRY_VERIFY(redirectedToLogin(*_ui));
        QVERIFY(!_session->storedPair().isNotEmpty());
    }

    void splashWithAStoredPairStaysSignedOutQuietly() {
        AuthBloc *auth = locator.get<AuthBloc>();
        auth->add(AuthenticateSplashUser{});
        // The checks below are about things that must not happen, so they mean something only once
        // the handler has finished.
        QTRY_COMPARE(auth->runningHandlers(), 0);
        QVERIFY(!_session->isAuthenticated());
        QVERIFY(_ui->isEmpty());
        QVERIFY(_session->storedPair().isNotEmpty());
    }

    // The resource refused the token, and the refresh then finds no server (it
    // went away meanwhile): that is an outage, not a refusal. The call fails
    // with its own key and the sign-in stays for when the server is back.
    void a401WhoseRefreshFindsNobodyKeepsTheSignIn() {
        // Two addresses are in play: the operation's full URL leads to this live server, while the
        // refresh goes to the account's address, where nobody listens.
        FakeServer resource;
        QVERIFY(resource.start());
        resource.on("POST", "/things/create", FakeAnswer::json(401, ""));

        QCOMPARE(outcomeOf(RequestPipeline::run<int>({.verb = HttpVerb::Post,
                                                      .url = resource.url("/things/create"),
                                                      .errorKey = "create_thing_error"})),
                 QStringLiteral("create_thing_error"));

        // One request means that the call was not sent again after the failed refresh.
        QCOMPARE(resource.requests().size(), 1);
        QVERIFY(_session->storedPair() == (TokenModel{"access-1", "refresh-1"}));
        QCOMPARE(DatabaseService().getKitchenFamily(), std::optional<QString>("Bebidas"));
        QCOMPARE(DatabaseService().getCustomApiUrl(),
                 std::optional<QString>(QStringLiteral("http://127.0.0.1:%1").arg(_nowhere)));
        QVERIFY(!redirectedToLogin(*_ui));
    }

private:
    // Picked once when the test object is built, so the address set in init and the one compared
    // in the 401 test use the same port.
    quint16 _nowhere = ServerSession::closedPort();
    std::unique_ptr<ServerSession> _session;
    std::unique_ptr<QSignalSpy> _ui;
};

QTEST_GUILESS_MAIN(TestServerUnreachable)
#include "tst_server_unreachable.moc"
