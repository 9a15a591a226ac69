/*
 * Drives the sign-in holder with real events against fake HTTP servers and checks three things:
 * what it sends, what it leaves in the stores and what it announces. Each test sets the server's
 * answers, adds an event to the holder, waits for its handlers to end, then compares. What is
 * announced ends up in one log that mixes the holder's states with the UI channel's events, so a
 * single list comparison also proves their order. The answers and the log must be set up before
 * the event is added, because handling goes on while the test waits.
 */
#include "fake_server.h"
#include "sample_records.h"
#include "server_session.h"

#include "contract/account/token_model.h"
#include "domain/account/auth_bloc.h"
#include "domain/company/company_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/time/clock.h"
#include "records/shared/permissions/feature_pages.h"
#include "server/account/auth_repository.h"
#include "server/vault/credential_store_error.h"
#include "server/vault/database_service.h"
#include "server/vault/memory_credential_store.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString currentUserPath = ServerSession::api("/authentication/CurrentUser");
const QString logoutPath = ServerSession::api("/authentication/logout");
const QString loginPath = ServerSession::api("/authentication/login");
const QString registerPath = ServerSession::api("/authentication/register");
const QString confirmPath = ServerSession::api("/authentication/ConfirmEmail");
const QString forgotPath = ServerSession::api("/authentication/ForgotPassword");
const QString resetPath = ServerSession::api("/authentication/ResetPassword");
// This path is written out in full, while the others are built by ServerSession::api.
const QString updateUrlPath = QStringLiteral("/api/v1/companies/updateApiUrl");
const QString companyPath = ServerSession::api("/companies/get");

// What a state says, for comparing sequences of states.
QString describe(const AuthStates &state) {
    // The derived states are tried first and the plain text comes last, because any state not
    // matched above falls through to it. Booleans print as 1 or 0, so a signed-out plain state
    // reads "AuthStates(0)".
    if (const auto *s = dynamic_cast<const AuthSuccessRegistration *>(&state))
        return QStringLiteral("AuthSuccessRegistration(%1)").arg(s->email);
    if (const auto *s = dynamic_cast<const ConfirmEmailState *>(&state))
        return QStringLiteral("ConfirmEmailState(%1)").arg(s->confirmed);
    if (const auto *s = dynamic_cast<const ForgotPasswordState *>(&state))
        return QStringLiteral("ForgotPasswordState(%1)").arg(s->answer);
    if (const auto *s = dynamic_cast<const EmailSent *>(&state))
        return QStringLiteral("EmailSent(%1)").arg(s->answer);
    if (dynamic_cast<const PasswordReset *>(&state))
        return QStringLiteral("PasswordReset");
    if (dynamic_cast<const ShowUpdateEndpointState *>(&state))
        return QStringLiteral("ShowUpdateEndpointState");
    return QStringLiteral("AuthStates(%1)").arg(state.isAuthenticated);
}

// Only errors and messages carry their text. A state not matched here gives a null string, which
// the log's filter drops.
QString describe(const UIStates &state) {
    if (dynamic_cast<const ui::Loading *>(&state))
        return QStringLiteral("Loading");
    if (dynamic_cast<const ui::HideLoading *>(&state))
        return QStringLiteral("HideLoading");
    if (const auto *s = dynamic_cast<const ui::Error *>(&state))
        return QStringLiteral("Error: %1").arg(s->message);
    if (const auto *s = dynamic_cast<const ui::Message *>(&state))
        return QStringLiteral("Message: %1").arg(s->message);
    if (dynamic_cast<const ui::LoginRedirect *>(&state))
        return QStringLiteral("LoginRedirect");
    return {}; // the plain state after a one-shot one
}

// A body that is not a JSON object gives an empty object, so a comparison with the expected fields
// fails instead of crashing.
QJsonObject jsonOf(const QByteArray &body) {
    return QJsonDocument::fromJson(body).object();
}

// Relies on the event's type name being the first argument of the recorded signal. The order of
// the list is the order in which the events were added.
QList<QByteArray> eventsOf(const QSignalSpy &spy) {
    QList<QByteArray> names;
    for (const QList<QVariant> &arguments : spy)
        names.append(arguments.first().toByteArray());
    return names;
}

// The text of typeid depends on the compiler, so it is only good for comparing with names made in
// the same program, as the eventAdded signal carries them. It should not be written out as a
// literal.
template <typename E> QByteArray nameOf() {
    return QByteArray(typeid(E).name());
}
} // namespace

// Qt Test runs each private slot as a test between init() and cleanup(). A slot ending in _data
// runs before the test of the same name and supplies its rows, and the test then runs once per
// row, with init() and cleanup() around each.
class TestAuthBloc : public QObject {
    Q_OBJECT
private:
    // The states of the sign-in holder and of the UI channel, in the order in
    // which the holder emitted or added them.
    QStringList _log;

    // Starts the log, and must run before the event under test is added or the first entries are
    // lost. Call it once per test: a second call would connect the eventAdded lambda again and log
    // "+Loading" twice. To start over within a test, clear _log instead.
    void record() {
        _log.clear();
        _auth->listen(this,
                      [this](const AuthBloc::StatePtr &state) { _log.append(describe(*state)); });
        // The channel's events are logged when added; their texts when handled.
        connect(locator.get<UIBloc>(), &BlocBase::eventAdded, this, [this](const QByteArray &type) {
            // The plus sign marks an event that was added, as opposed to a state that was emitted.
            // Other event types are left out here; errors and messages enter the log through the
            // listener below, once their text is known.
            if (type == nameOf<LoadingEvent>())
                _log.append(QStringLiteral("+Loading"));
            else if (type == nameOf<HideLoadingEvent>())
                _log.append(QStringLiteral("+HideLoading"));
        });
        locator.get<UIBloc>()->listen(this, [this](const UIBloc::StatePtr &state) {
            // Loading and HideLoading states are filtered out because their events are already in
            // the log; letting them through would list each twice, at a moment that depends on the
            // channel.
            const QString text = describe(*state);
            if (text.startsWith(QStringLiteral("Error")) ||
                text.startsWith(QStringLiteral("Message")))
                _log.append(text);
        });
    }

    // Runs the event loop until the holder is idle. On a timeout the macro records the failure and
    // returns from this function only, so the calling test still goes on to its next line. It
    // covers the sign-in holder alone: an error text comes later, from the channel's own handler,
    // and needs a QTRY check.
    void waitForHandlers() { QTRY_COMPARE(_auth->runningHandlers(), 0); }

    // The company's data were asked for once, with `bearer`, and the company
    // holder carries the answer.
    void companyIsRead(const QByteArray &bearer) {
        const CompanyBloc *company = locator.get<CompanyBloc>();
        // The row is awaited before the handlers, since an idle holder alone would also be seen if
        // nothing had been asked. Once both hold, the number of requests can be compared without
        // waiting.
        QTRY_COMPARE(company->model().rows.size(), 1);
        QTRY_COMPARE(company->runningHandlers(), 0);
        const auto sent = _server.requestsTo("GET", companyPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().header("authorization"), bearer);
    }

    // Sets both halves of a sign-in: the token pair and the user read with it. The second answer
    // is used only when the first yields a pair that could be stored.
    void answerSignIn(const FakeAnswer &login, const FakeAnswer &currentUser) {
        _server.on("POST", loginPath, login);
        _server.on("GET", currentUserPath, currentUser);
    }

private Q_SLOTS:
    // The servers start once and serve all the tests. The language is fixed to English because the
    // expected texts below are compared literally.
    void initTestCase() {
        QVERIFY(_server.start());
        QVERIFY(_newServer.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    // Gives each test, and each data row, a fresh session. The spies are attached after the
    // session is built, so they start empty and hold only what the test causes, unless the test
    // signs in first and clears them itself.
    void init() {
        _server.clearRequests();
        _session = std::make_unique<ServerSession>(_server);
        _auth = locator.get<AuthBloc>();
        _uiEvents = std::make_unique<QSignalSpy>(locator.get<UIBloc>(), &BlocBase::eventAdded);
        _companyEvents =
            std::make_unique<QSignalSpy>(locator.get<CompanyBloc>(), &BlocBase::eventAdded);
        // Logging out succeeds by default; a test that wants a refusal replaces this answer.
        _server.on("POST", logoutPath, FakeAnswer::json(200, ""));
        ServerSession::answerSignInReads(_server);
    }
    // Handlers are awaited while the session still exists, because they work with its stores and
    // server. The spies go next, and the session last.
    void cleanup() {
        if (_auth)
            waitForHandlers();
        _uiEvents.reset();
        _companyEvents.reset();
        _session.reset();
    }

    // The three ways in which a pair can be incomplete. The complete pair is the next test's case.
    void splashWithoutBothTokensStaysSignedOutAndCallsNobody_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("refreshToken");
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("no refresh token") << QStringLiteral("access-1") << QString();
        QTest::newRow("no access token") << QString() << QStringLiteral("refresh-1");
    }
    void splashWithoutBothTokensStaysSignedOutAndCallsNobody() {
        QFETCH(QString, token);
        QFETCH(QString, refreshToken);
        _session->storePair(token, refreshToken);

        _auth->add(AuthenticateSplashUser{});
        // An idle holder is the only sign of the end here, as no state changes and no request is
        // sent.
        QTRY_COMPARE(_auth->runningHandlers(), 0);

        QVERIFY(!_session->isAuthenticated());
        QVERIFY(_server.requests().isEmpty());
        QVERIFY(_uiEvents->isEmpty());
    }

    // A start with both tokens reads the current user with the stored access token. It needs no
    // login request and shows no loading dialog.
    void splashWithAStoredPairRestoresTheSignIn() {
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        _server.on("GET", currentUserPath,
                   FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser())));
        // Support reads in the log when a session began, restored or typed.
        QTest::ignoreMessage(QtInfoMsg, "Signed in: the stored sign-in was restored");

        // The message announced above is required, not just hidden: ignoreMessage fails the test
        // if it never appears.
        _auth->add(AuthenticateSplashUser{});
        QTRY_VERIFY(_session->isAuthenticated());

        const auto sent = _server.requestsTo("GET", currentUserPath);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().header("authorization") == "Bearer access-1");
        // Reads through a separate service object, so the checks show what was stored and not what
        // the holder keeps in memory.
        DatabaseService vault;
        QCOMPARE(vault.getUserInformation().value("userName"),
                 SampleRecords::user().value("userName").toVariant());
        QVERIFY(!vault.getCompanyInformation().isEmpty());
        QCOMPARE(eventsOf(*_companyEvents), QList<QByteArray>{nameOf<GetCompanyDataEvent>()});
        companyIsRead(QByteArray("Bearer access-1"));
        QVERIFY(_uiEvents->isEmpty());
    }

    // A status of 200 is not enough to restore a sign-in: the second row answers with success but
    // holds no user.
    void aFailedSplashLeavesTheStateAndShowsNothing_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("500") << 500 << QByteArray();
        QTest::newRow("not a user") << 200 << QByteArray(R"({"user":null})");
    }
    void aFailedSplashLeavesTheStateAndShowsNothing() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        _server.on("GET", currentUserPath, FakeAnswer::json(status, body));

        _auth->add(AuthenticateSplashUser{});
        QTRY_COMPARE(_auth->runningHandlers(), 0);

        QVERIFY(!_session->isAuthenticated());
        // Exactly one request means that a failed read is not tried again.
        QCOMPARE(_server.requestsTo("GET", currentUserPath).size(), 1);
        QVERIFY(_uiEvents->isEmpty());
        QVERIFY(_companyEvents->isEmpty());
        // The pair survives a failed start, so a later start can try it again. A failed typed
        // sign-in does the opposite and drops it.
        QVERIFY(_session->storedPair().isNotEmpty());
    }

    void signInStoresThePairTheUserAndTheCompany() {
        answerSignIn(FakeAnswer::json(200, pairBody("access-1", "refresh-1")),
                     FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser())));
        record();

        // The spaces around the name and inside the password are deliberate: the body compared
        // below must carry them untrimmed.
        _auth->add(LoginUser(LoginRequest{QStringLiteral(" maria "), QStringLiteral("Se cret")}));
        QTRY_VERIFY(_session->isAuthenticated());
        // The state turns before "+HideLoading" is added, so stopping at isAuthenticated() could
        // leave the log one entry short.
        waitForHandlers();

        const auto sent = _server.requestsTo("POST", loginPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(jsonOf(sent.first().body),
                 QJsonObject({{"username", " maria "}, {"password", "Se cret"}}));
        // The user is read with the access token that the login has just returned.
        QCOMPARE(_server.requestsTo("GET", currentUserPath).first().header("authorization"),
                 QByteArray("Bearer access-1"));
        QCOMPARE(_session->storedPair(), (TokenModel{"access-1", "refresh-1"}));
        DatabaseService vault;
        QCOMPARE(vault.getUserInformation().value("role").toString(), QStringLiteral("Cajero"));
        QCOMPARE(vault.getUserInformation().value("roleRoutes").toStringList(),
                 (QStringList{"/home/orders", "Action/orders/delete"}));
        QCOMPARE(vault.getCompanyInformation().value("name").toString(),
                 QStringLiteral("Panadería Quito"));
        QCOMPARE(eventsOf(*_companyEvents), QList<QByteArray>{nameOf<GetCompanyDataEvent>()});
        companyIsRead(QByteArray("Bearer access-1"));
        // The state turns before the loading dialog is told to close.
        QCOMPARE(_log, (QStringList{"+Loading", "AuthStates(1)", "+HideLoading"}));
    }

    // Each row holds the login answer, the current user answer and the start of the expected
    // error. A text sent by the server is shown as it is ("Wrong password"), while an empty body
    // gets a text chosen by the status: 404 gives "User not found" and 400 "The data sent is not
    // valid".
    void aFailedSignInShowsWhyAndKeepsNothing_data() {
        QTest::addColumn<FakeAnswer>("login");
        QTest::addColumn<FakeAnswer>("currentUser");
        QTest::addColumn<QString>("shown");
        const FakeAnswer pair = FakeAnswer::json(200, pairBody("access-1", "refresh-1"));
        const FakeAnswer user =
            FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser()));
        QTest::newRow("no token pair")
            << FakeAnswer::json(204, "") << user << "Could not sign in, please try again";
        QTest::newRow("empty token pair") << FakeAnswer::json(200, pairBody("", "")) << user
                                          << "Could not sign in, please try again";
        QTest::newRow("wrong password")
            << FakeAnswer::text(401, "Wrong password") << user << "Wrong password";
        QTest::newRow("unknown user") << FakeAnswer::json(404, "") << user << "User not found";
        QTest::newRow("refused form")
            << FakeAnswer::json(400, "") << user << "The data sent is not valid";
        QTest::newRow("server failure")
            << FakeAnswer::json(500, "") << user << "Could not sign in, please try again";
        // The pair was good, but the user could not be read: it must not stay
        // behind for the next start to sign in with.
        QTest::newRow("current user fails")
            << pair << FakeAnswer::text(500, "Database unavailable") << "Database unavailable";
        // The empty text leaves only the "Error: " prefix to be matched, so this row accepts any
        // wording.
        QTest::newRow("current user unreadable")
            << pair << FakeAnswer::json(200, R"({"user":null})") << "";
    }
    void aFailedSignInShowsWhyAndKeepsNothing() {
        QFETCH(FakeAnswer, login);
        QFETCH(FakeAnswer, currentUser);
        QFETCH(QString, shown);
        answerSignIn(login, currentUser);
        record();

        _auth->add(LoginUser(LoginRequest{QStringLiteral("maria"), QStringLiteral("secret")}));
        // The third entry is the error text, which the channel logs when it handles the event,
        // possibly after the sign-in holder is idle. Waiting for three entries makes _log.at(2)
        // valid.
        QTRY_VERIFY(_log.size() >= 3);
        waitForHandlers();

        QVERIFY(!_session->isAuthenticated());
        QCOMPARE(_log.mid(0, 2), (QStringList{"+Loading", "+HideLoading"}));
        // Compares the start only, and prints the actual text on failure.
        QVERIFY2(_log.at(2).startsWith(QStringLiteral("Error: ") + shown), qPrintable(_log.at(2)));
        QVERIFY(!_session->storedPair().isNotEmpty());
        QVERIFY(DatabaseService().getUserInformation().isEmpty());
        QVERIFY(DatabaseService().getCompanyInformation().isEmpty());
        QVERIFY(_companyEvents->isEmpty());
        // The server address is not part of a sign-in.
        QCOMPARE(DatabaseService().getCustomApiUrl(), std::optional<QString>(_server.url()));
    }

    // Without the system's password store the pair cannot be kept: the user is
    // told why and what to do, and the session the server opened is ended there.
    void aSignInWithoutThePasswordStoreEndsTheNewSession_data() {
        // The rows expect a text for each reason the store can give. When the store is missing,
        // the advice also depends on the system the test is built for.
        QTest::addColumn<CredentialStoreError::Reason>("reason");
        QTest::addColumn<QString>("shown");
#if defined(Q_OS_WIN)
        const QString missing = i18n("password_store_missing_windows");
#elif defined(Q_OS_MACOS)
        const QString missing = i18n("password_store_missing_macos");
#else
        const QString missing = QStringLiteral(
            "No password store is running on this computer, so the sign-in cannot be kept. "
            "Install and start a Secret Service provider (the gnome-keyring or kwallet "
            "package), unlock it, then sign in again.");
#endif
        QTest::newRow("no store") << CredentialStoreError::Reason::Missing << missing;
        QTest::newRow("locked or refused")
            << CredentialStoreError::Reason::Refused
            << QStringLiteral("The system's password store is locked or refused access. Unlock "
                              "it, allow KELO POS to use it, then sign in again.");
        QTest::newRow("another failure")
            << CredentialStoreError::Reason::Other
            << QStringLiteral("The system's password store is not available");
    }
    void aSignInWithoutThePasswordStoreEndsTheNewSession() {
        QFETCH(CredentialStoreError::Reason, reason);
        QFETCH(QString, shown);
        answerSignIn(FakeAnswer::json(200, pairBody("access-1", "refresh-1")),
                     FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser())));
        // The store starts failing only now, after the session is built, so the first write to
        // fail is that of the new pair.
        _session->vault().credentials().setFailing(true, reason);
        record();

        _auth->add(LoginUser(LoginRequest{QStringLiteral("maria"), QStringLiteral("secret")}));
        QTRY_VERIFY(_log.size() >= 3);
        waitForHandlers();
        // Switched back before the comparisons, since a failed QCOMPARE leaves the test at once.
        _session->vault().credentials().setFailing(false);

        QCOMPARE(_log,
                 (QStringList{"+Loading", "+HideLoading", QStringLiteral("Error: ") + shown}));
        QVERIFY(!_session->isAuthenticated());
        // The pair is stored before the user is read, so a failing store stops the sign-in before
        // this request.
        QVERIFY(_server.requestsTo("GET", currentUserPath).isEmpty());
        const auto sent = _server.requestsTo("POST", logoutPath);
        QCOMPARE(sent.size(), 1);
        // The refresh token must come from the login answer held in memory, as it never reached
        // the store. Without this request the server would keep a session that nobody here can
        // use.
        QCOMPARE(jsonOf(sent.first().body), QJsonObject({{"refreshToken", "refresh-1"}}));
        QVERIFY(DatabaseService().getUserInformation().isEmpty());
    }

    // A holder uses the channel and the company callback it is given, not the
    // program's: the restored sign-in asks its callback, a failure reports on
    // its channel.
    void aHolderUsesTheChannelAndCallbackItIsGiven() {
        // The channel is declared before the holder that refers to it, so it is destroyed after
        // it.
        UIBloc channel;
        AuthBloc auth(channel, *locator.get<DatabaseService>(), *locator.get<FeaturePages>(),
                      std::make_shared<AuthRepository>());
        int reloads = 0;
        auth.setReloadCompany([&reloads] { ++reloads; });
        QSignalSpy channelEvents(&channel, &BlocBase::eventAdded);
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        // One setup serves both halves of the test: the user can be read, so the restored sign-in
        // succeeds, while the login answers 404, so the typed one fails.
        answerSignIn(FakeAnswer::json(404, ""),
                     FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser())));

        auth.add(AuthenticateSplashUser{});
        QTRY_VERIFY(auth.state()->isAuthenticated);
        // Compared without waiting, so the callback must have run by the time the signed-in state
        // is seen.
        QCOMPARE(reloads, 1);
        QVERIFY(channelEvents.isEmpty());

        auth.add(LoginUser(LoginRequest{QStringLiteral("maria"), QStringLiteral("secret")}));
        QTRY_COMPARE(channelEvents.size(), 3);
        QTRY_COMPARE(auth.runningHandlers(), 0);
        QCOMPARE(eventsOf(channelEvents),
                 (QList<QByteArray>{nameOf<LoadingEvent>(), nameOf<HideLoadingEvent>(),
                                    nameOf<ErrorEvent>()}));
        // Still one: the failed sign-in must not ask for the company again. The two spies below
        // watch the program's own channel and company holder, which must have seen nothing.
        QCOMPARE(reloads, 1);
        QVERIFY(_uiEvents->isEmpty());
        QVERIFY(_companyEvents->isEmpty());
        // Lets the local channel finish its events before it goes out of scope.
        QTRY_COMPARE(channel.runningHandlers(), 0);
    }

    void failureTextsAreTranslated() {
        Localization::instance().init(nullptr, QStringLiteral("es"));
        answerSignIn(FakeAnswer::json(404, ""), FakeAnswer::json(500, ""));
        record();
        _auth->add(LoginUser(LoginRequest{QStringLiteral("maria"), QStringLiteral("secret")}));
        QTRY_VERIFY(_log.size() >= 3);
        // English is put back before the comparison, because a failed QCOMPARE returns at once and
        // would leave the later tests in Spanish.
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QCOMPARE(_log.at(2), QStringLiteral("Error: Usuario no encontrado"));
    }

    // A success is a one-shot state followed by the plain one, which is still signed out:
    // registering does not sign the user in.
    void registrationIsConfirmedOnce() {
        _server.on("POST", registerPath, FakeAnswer::json(201, ""));
        record();
        const RegisterUserRequest request{.username = "maria", .email = "maria@panaderia.ec"};

        _auth->add(RegisterUser(request));
        waitForHandlers();
        QCOMPARE(_log,
                 (QStringList{"+Loading", "+HideLoading",
                              "AuthSuccessRegistration(maria@panaderia.ec)", "AuthStates(0)"}));
        QCOMPARE(jsonOf(_server.requestsTo("POST", registerPath).first().body).value("email"),
                 QJsonValue("maria@panaderia.ec"));

        // Replaces the earlier answer for the same path. The log is only cleared, as the listeners
        // set by record() are still connected.
        _server.on("POST", registerPath, FakeAnswer::json(409, ""));
        _log.clear();
        _auth->add(RegisterUser(request));
        waitForHandlers();
        // Retried because the error text is logged by the channel's handler, which
        // waitForHandlers() does not cover. The first comparison needs no retry, as it holds only
        // states and added events.
        QTRY_COMPARE(_log, (QStringList{"+Loading", "+HideLoading",
                                        "Error: A user with this name or e-mail already exists"}));
    }

    // Neither row expects a loading entry or an error text: a refusal is reported through the
    // state's own flag, as ConfirmEmailState(0).
    void emailConfirmationReportsItsOutcomeOnly_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("confirmed") << 200 << QStringList{"ConfirmEmailState(1)", "AuthStates(0)"};
        QTest::newRow("refused") << 404 << QStringList{"ConfirmEmailState(0)", "AuthStates(0)"};
    }
    void emailConfirmationReportsItsOutcomeOnly() {
        QFETCH(int, status);
        QFETCH(QStringList, log);
        _server.on("POST", confirmPath, FakeAnswer::json(status, ""));
        record();
        _auth->add(ConfirmEmail(ConfirmEmailRequest{"token+1", "maria@panaderia.ec"}));
        waitForHandlers();
        // A second answer like the first is reported again.
        _auth->add(ConfirmEmail(ConfirmEmailRequest{"token+1", "maria@panaderia.ec"}));
        waitForHandlers();
        QTest::qWait(10); // the channel would have handled anything added
        // Two rounds of two entries, so four in all. Exact equality also proves that no loading
        // dialog or message came with them.
        QCOMPARE(_log, log + log);
    }

    // One answer yields two states, both carrying the server's text, and no plain state follows.
    // Asking twice must therefore log eight entries, the second four equal to the first.
    void passwordRecoveryReportsEachAnswer() {
        _server.on("POST", forgotPath, FakeAnswer::text(200, "Mail sent"));
        record();
        const ForgotPasswordRequest request{"maria@panaderia.ec"};
        _auth->add(ForgotPasswordEvent(request));
        waitForHandlers();
        _auth->add(ForgotPasswordEvent(request));
        waitForHandlers();
        const QStringList once{"+Loading", "+HideLoading", "ForgotPasswordState(Mail sent)",
                               "EmailSent(Mail sent)"};
        QCOMPARE(_log, once + once);
    }

    void passwordRecoveryFailures_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QStringList>("log");
        // The server answers 200 here as well; the empty body is what tells that there is no such
        // user.
        QTest::newRow("no such user")
            << FakeAnswer::text(200, "")
            << QStringList{"+Loading", "+HideLoading", "Error: User not found"};
        QTest::newRow("server failure")
            << FakeAnswer::json(500, "")
            << QStringList{"+Loading", "+HideLoading",
                           "Error: Server error, please try again later"};
    }
    void passwordRecoveryFailures() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QStringList, log);
        _server.on("POST", forgotPath, answer);
        record();
        _auth->add(ForgotPasswordEvent(ForgotPasswordRequest{"maria@panaderia.ec"}));
        waitForHandlers();
        // The error comes from the channel, so the comparison is retried after the holder is idle.
        QTRY_COMPARE(_log, log);
    }

    void eachPasswordResetIsReported() {
        _server.on("POST", resetPath, FakeAnswer::json(200, ""));
        record();
        const ResetPasswordRequest request{"token", "maria@panaderia.ec", "Secret1"};
        _auth->add(ResetPasswordEvent(request));
        waitForHandlers();
        _auth->add(ResetPasswordEvent(request));
        waitForHandlers();
        // The plain state closes each round, and it stays signed out: a new password does not sign
        // the user in.
        const QStringList once{"+Loading", "+HideLoading", "PasswordReset", "AuthStates(0)"};
        QCOMPARE(_log, once + once);
    }

    void eachAskOpensTheServerAddressDialog() {
        record();
        _auth->add(ShowUpdateEndpointEvent{});
        // Added without waiting for the first, so the log also shows that the two rounds do not
        // mix: each dialog state is followed by its plain state before the next one comes.
        _auth->add(ShowUpdateEndpointEvent{});
        waitForHandlers();
        const QStringList once{"ShowUpdateEndpointState", "AuthStates(0)"};
        QCOMPARE(_log, once + once);
    }

    void aChangedServerIsStoredAndTheProgramEnds() {
        _newServer.on("POST", updateUrlPath, FakeAnswer::json(200, ""));
        record();
        QElapsedTimer clock;
        // A value of -1 means that the end has not been asked for. The wait below relies on it,
        // since an elapsed time is zero or more.
        qint64 endedAfter = -1;
        QStringList shownBeforeTheEnd;
        // Stands in for ending the program, which would also end the test run. The log is copied
        // at this moment so that entries arriving later cannot pass for ones shown before the end.
        _auth->setQuit([&] {
            endedAfter = clock.elapsed();
            shownBeforeTheEnd = _log;
        });

        clock.start();
        _auth->add(UpdateEndpointEvent(UpdateApiUrlRequest{"ACME", _newServer.url()}));
        QTRY_VERIFY(endedAfter >= 0);
        // The message shows first and stays for the restart delay (1.5 s in the
        // program, shortened here like every deliberate wait).
        QVERIFY(shownBeforeTheEnd.contains(
            QStringLiteral("Message: URL updated successfully, please restart the app")));
        QCOMPARE(AuthBloc::restartDelay, std::chrono::milliseconds(1500));
        // Only a lower bound is checked, as the measured time also includes the request and the
        // storing of the address.
        QVERIFY2(endedAfter >= Clock::scaled(AuthBloc::restartDelay).count(),
                 qPrintable(QString::number(endedAfter)));

        const auto sent = _newServer.requestsTo("POST", updateUrlPath);
        QCOMPARE(sent.size(), 1);
        // The request goes to the address being tried, not to the server in use, and names that
        // address in its body.
        QCOMPARE(jsonOf(sent.first().body),
                 QJsonObject({{"companyCode", "ACME"}, {"apiUrl", _newServer.url()}}));
        QCOMPARE(DatabaseService().getCustomApiUrl(), std::optional<QString>(_newServer.url()));
        QCOMPARE(_log.mid(0, 2), (QStringList{"+Loading", "+HideLoading"}));
    }

    // The same status can mean different things on different paths: here 500 is told as an unknown
    // company code, not as a server failure.
    void aRefusedServerChangeKeepsTheOldAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no such company") << _newServer.url() << FakeAnswer::json(500, "")
                                         << "The server knows no company with this code";
        QTest::newRow("refused") << _newServer.url() << FakeAnswer::json(422, "")
                                 << "The data sent is not valid";
        // Nothing listens on the closed port, so the answer in this row is never sent; it only
        // fills the column.
        QTest::newRow("nothing answers")
            << QStringLiteral("http://127.0.0.1:%1").arg(ServerSession::closedPort())
            << FakeAnswer::json(200, "") << "No web service answers at this address";
    }
    void aRefusedServerChangeKeepsTheOldAddress() {
        QFETCH(QString, address);
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, shown);
        _newServer.on("POST", updateUrlPath, answer);
        record();
        bool ended = false;
        _auth->setQuit([&] { ended = true; });

        _auth->add(UpdateEndpointEvent(UpdateApiUrlRequest{"ACME", address}));
        waitForHandlers();
        QTRY_COMPARE(_log,
                     (QStringList{"+Loading", "+HideLoading", QStringLiteral("Error: ") + shown}));
        // The address in use is still that of the first server, so it is replaced only after the
        // new one has accepted.
        QCOMPARE(DatabaseService().getCustomApiUrl(), std::optional<QString>(_server.url()));
        QVERIFY(!ended); // and never will: the handler has ended without it
    }

    void logoutSignsOutOnTheServerAndHere() {
        QVERIFY(_session->signIn(_server, QStringLiteral("access-1"), QStringLiteral("refresh-1")));
        // Sets a value beyond the sign-in itself, so that the check below can show that logging
        // out clears it too.
        DatabaseService().setKitchenFamily(QStringLiteral("Bebidas"));
        // Drops the events added while signing in, leaving only those of the logout to compare.
        _uiEvents->clear();

        _auth->add(LogoutEvent{});
        QTRY_VERIFY(!_session->isAuthenticated());
        QTRY_COMPARE(_auth->runningHandlers(), 0);

        const auto sent = _server.requestsTo("POST", logoutPath);
        QCOMPARE(sent.size(), 1);
        // Compares the raw bytes, so the body must hold this one field and no spaces.
        QVERIFY(sent.first().body == R"({"refreshToken":"refresh-1"})");
        QVERIFY(!_session->storedPair().isNotEmpty());
        QVERIFY(!DatabaseService().getKitchenFamily());
        QVERIFY(DatabaseService().getUserInformation().isEmpty());
        // The server address outlives the logout; without it the next sign-in would not know where
        // to go.
        QCOMPARE(DatabaseService().getCustomApiUrl(), std::optional<QString>(_server.url()));
        QTRY_COMPARE(eventsOf(*_uiEvents), QList<QByteArray>{nameOf<LoginRedirectEvent>()});
    }

    // A refused logout still ends the session here. The single redirect event shows that no error
    // is reported, and the pair is gone although the server did not accept.
    void logoutIsSilentWhenTheServerRefuses() {
        QVERIFY(_session->signIn(_server, QStringLiteral("access-1"), QStringLiteral("refresh-1")));
        _server.on("POST", logoutPath, FakeAnswer::json(500, "{}"));
        _uiEvents->clear();

        _auth->add(LogoutEvent{});
        QTRY_VERIFY(!_session->isAuthenticated());
        QTRY_COMPARE(eventsOf(*_uiEvents), QList<QByteArray>{nameOf<LoginRedirectEvent>()});
        QVERIFY(!_session->storedPair().isNotEmpty());
    }

    void setUnauthenticatedSendsTheUserToTheLoginPage() {
        QVERIFY(_session->signIn(_server, QStringLiteral("access-1"), QStringLiteral("refresh-1")));
        _uiEvents->clear();

        _auth->add(SetUnauthenticatedEvent{});
        QTRY_VERIFY(!_session->isAuthenticated());
        QTRY_COMPARE(eventsOf(*_uiEvents), QList<QByteArray>{nameOf<LoginRedirectEvent>()});
        // Unlike a logout, this event only ends the session locally: no request is sent, not even
        // to the logout path.
        QVERIFY(_server.requests().isEmpty());
    }

private:
    // The server the program talks to unless a test changes the address. Its recorded requests are
    // cleared before each test.
    FakeServer _server;
    // Where a change of server goes.
    FakeServer _newServer;
    // Rebuilt for each test, and gives access to the stored pair and to the credential store whose
    // failures are simulated.
    std::unique_ptr<ServerSession> _session;
    // Not owned: init() looks it up again for each test, after the new session is made.
    AuthBloc *_auth = nullptr;
    // Events added to the program's UI channel. An empty spy is how tests show that the user saw
    // nothing.
    std::unique_ptr<QSignalSpy> _uiEvents;
    std::unique_ptr<QSignalSpy> _companyEvents;
};

// Runs the tests with an event loop but no graphical interface. The generated moc file is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestAuthBloc)
#include "tst_auth_bloc.moc"
