/*
 * Runs the program against a local fake server and checks which page it opens on, depending on
 * what an earlier run left in the vault: a token pair, a waiting draft, or neither. The server's
 * answers and the vault's contents have to be in place before start(), because the program acts on
 * them while it opens. The tests then wait on the router's location or on the blocs' running
 * handlers, and compare the server's request log with what was expected. stop() shuts a window
 * down once the handlers are idle, so a test can start again on the reopened vault to imitate a
 * restart.
 */
#include "app/app_startup.h"
#include "app/my_app.h"
#include "contract/account/token_model.h"
#include "domain/account/auth_bloc.h"
#include "domain/company/company_bloc.h"
#include "domain/drafts/draft_keeper.h"
#include "domain/parameters/parameters_bloc.h"
#include "platform/preferences/preferences.h"
#include "platform/registry/locator.h"
#include "server/vault/box.h"
#include "server/vault/box_store.h"
#include "server/vault/database_service.h"
#include "server/vault/memory_credential_store.h"
#include "server/vault/vault_storage.h"
#include "ui/account/login/login_form.h"
#include "ui/account/login/login_page.h"
#include "ui/account/login/login_view.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/navigation/router.h"

#include "await_task.h"
#include "fake_server.h"
#include "notification_bars.h"
#include "sample_records.h"
#include "server_session.h"
#include "test_vault.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
// These paths serve both to register answers and to look requests up in the log, so the two uses
// cannot drift apart.
const QString loginPath = ServerSession::api("/authentication/login");
const QString currentUserPath = ServerSession::api("/authentication/CurrentUser");
const QString logoutPath = ServerSession::api("/authentication/logout");
} // namespace

// The whole program, started as main() starts it, against the fake server.
class TestProgramStart : public QObject {
    Q_OBJECT
private:
    // One server serves the whole run: an answer registered in one test stays in force until it is
    // registered again.
    FakeServer _server;
    QTemporaryDir _home;
    std::unique_ptr<TestVault> _vault;
    std::unique_ptr<Preferences> _preferences;
    // Declared last so that it is destroyed first, before the preferences it was started with and
    // the vault.
    std::unique_ptr<MyApp> _window;

    // Starts the program on `vault`, as after a start of the computer.
    Router *start(std::shared_ptr<VaultStorage> vault) {
        // The preferences are lent as a raw pointer and stay owned here, so they have to outlive
        // the window; cleanup() keeps to that order.
        _window = awaitTask(
            AppStartup::start(_preferences.get(), std::move(vault), QStringLiteral("en_EC")));
        if (!QTest::qWaitForWindowExposed(_window.get()))
            qWarning("window not exposed");
        return _window->router();
    }

    void stop() {
        // Handlers are coroutines or tasks still at work after a page has settled, so all three
        // blocs must reach zero before the program is taken down.
        QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
        QTRY_COMPARE(locator.get<CompanyBloc>()->runningHandlers(), 0);
        QTRY_COMPARE(locator.get<ParametersBloc>()->runningHandlers(), 0);
        AppStartup::finish(std::move(_window));
    }

    // Puts a signed-in state straight into the credential store, under the keys DatabaseService
    // uses, without a login request. Call it before start().
    void storePair(const QString &token, const QString &refreshToken) {
        awaitTask(_vault->credentials().write(DatabaseService::userTokenKey, token));
        awaitTask(_vault->credentials().write(DatabaseService::userRefreshTokenKey, refreshToken));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        _server.on("POST", loginPath, FakeAnswer::json(200, pairBody("access-1", "refresh-1")));
        _server.on("GET", currentUserPath,
                   FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser())));
        _server.on("POST", logoutPath, FakeAnswer::json(200, ""));
        ServerSession::answerSignInReads(_server);
    }
    void init() {
        // Tests count requests exactly, so the log must not carry over those of the test before.
        _server.clearRequests();
        // Registered again because aWaitingDraftIsWhereTheProgramOpens() swaps in a user with
        // other grants, which later tests would otherwise receive.
        _server.on("GET", currentUserPath,
                   FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser())));
        _vault = std::make_unique<TestVault>();
        // The address a change of server would have stored.
        _vault->storage()->box().put(DatabaseService::customApiUrlKey, _server.url());
        _preferences = std::make_unique<Preferences>(std::make_unique<QSettings>(
            _home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    }
    void cleanup() {
        // Runs after each data row too. The window goes first, then the preferences and the vault
        // it was started on.
        if (_window)
            stop();
        _preferences.reset();
        _vault.reset();
    }

    void withAStoredSignInItOpensOnTheFirstGrantedPage() {
        storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        Router *router = start(_vault->storage());
        QCOMPARE(_window->windowTitle(), QStringLiteral("KELO POS"));
        QTRY_COMPARE(router->location(), QStringLiteral("/home/orders"));
        // The stored pair checked once, then the page's header reads the user
        // for itself: two reads, whichever reaches the server first.
        QTRY_COMPARE(_server.requestsTo("GET", currentUserPath).size(), 2);
        for (const FakeRequest &sent : _server.requestsTo("GET", currentUserPath))
            QCOMPARE(sent.header("authorization"), QByteArray("Bearer access-1"));
        // No login request means that the page was reached with the stored pair alone.
        QVERIFY(_server.requestsTo("POST", loginPath).isEmpty());
        // The restored sign-in reads the company's data as well.
        QTRY_COMPARE(locator.get<CompanyBloc>()->model().rows.size(), 1);
        QCOMPARE(_server.requestsTo("GET", ServerSession::api("/companies/get")).size(), 1);
    }

    // An order that an earlier run was typing when it was killed is where the
    // program opens again, and the page says so; a user whose role does not
    // open the editor lands on the first page as ever.
    void aWaitingDraftIsWhereTheProgramOpens_data() {
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("told");
        QTest::newRow("the editor granted")
            << QStringList{"/home/orders", "/home/orders/create"} << "/home/orders/create" << true;
        // The same draft is stored for both rows; the grants alone decide the page and the notice.
        QTest::newRow("the editor not granted")
            << QStringList{"/home/orders"} << "/home/orders" << false;
    }
    void aWaitingDraftIsWhereTheProgramOpens() {
        QFETCH(QStringList, grants);
        QFETCH(QString, location);
        QFETCH(bool, told);
        QJsonObject user = SampleRecords::currentUser();
        user["roleRoutes"] = QJsonArray::fromStringList(grants);
        // Replaces the answer from init(), and has to come before start(), which sets off the read
        // of the user.
        _server.on("GET", currentUserPath, FakeAnswer::json(200, SampleRecords::text(user)));
        storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        EditorDraft draft;
        draft.client.id = 7;
        draft.client.name = QStringLiteral("Lucía Andrade");
        {
            // Where the program keeps the drafts of "maria" on this server.
            DraftKeeper left(_vault->storage()->boxes().directory(),
                             QStringLiteral("maria\n") + _server.url(), QStringLiteral("order"));
            // The enclosing block destroys this keeper before the program starts, so the draft can
            // reach the program only through the directory.
            QVERIFY(left.keep(draft));
        }

        Router *router = start(_vault->storage());
        QTRY_COMPARE(router->location(), location);
        // Collects the bars afresh on every call, so QTRY_VERIFY can poll it. The text between the
        // two fixed parts is left unchecked.
        const auto waiting = [this] {
            for (const QString &bar : barTexts(_window.get())) {
                if (bar.startsWith("The order you were typing at ") &&
                    bar.endsWith(" is waiting: here it is."))
                    return true;
            }
            return false;
        };
        // The notice may appear after the location changes, so its presence is polled; its absence
        // is checked once, when the location is reached.
        if (told)
            QTRY_VERIFY(waiting());
        else
            QVERIFY(!waiting());
    }

    void withoutTokensItOpensOnTheLoginPage() {
        Router *router = start(_vault->storage());
        // Waits for the start-up check to end, so that the location and the empty request log are
        // final.
        QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
        QCOMPARE(router->location(), QStringLiteral("/login"));
        QVERIFY(qobject_cast<LoginPage *>(router->currentPage()));
        QVERIFY(_server.requests().isEmpty());
    }

    void aSignInSurvivesARestartAndASignOutDoesNot() {
        Router *router = start(_vault->storage());
        auto *page = qobject_cast<LoginPage *>(router->currentPage());
        QVERIFY(page);
        QTest::keyClicks(page->form()->username()->edit(), QStringLiteral("maria"));
        QTest::keyClicks(page->form()->password()->edit(), QStringLiteral("Pw-4812"));
        QTest::mouseClick(page->view()->logInButton(), Qt::LeftButton);
        QTRY_COMPARE(router->location(), QStringLiteral("/home/orders"));
        stop();

        // No pair is stored by hand here: reaching the orders page depends on what the first run
        // saved. The old router and page went with the first window, so the pointer is taken anew.
        router = start(_vault->reopen());
        QTRY_COMPARE(router->location(), QStringLiteral("/home/orders"));
        // Signing out from the signed-in page, once the login page has gone.
        QTRY_VERIFY(!router->findChild<LoginPage *>());
        locator.get<AuthBloc>()->add(LogoutEvent{});
        QTRY_VERIFY(!locator.get<AuthBloc>()->state()->isAuthenticated);
        // The state can change while the logout handler is still running; the request count and
        // the stored credentials are read after it ends.
        QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
        QCOMPARE(_server.requestsTo("POST", logoutPath).size(), 1);
        QVERIFY(!awaitTask(DatabaseService().getCredentials()).isNotEmpty());
        stop();

        // Drops the requests of the first two runs, so the empty log below speaks for the third
        // start alone.
        _server.clearRequests();
        router = start(_vault->reopen());
        QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
        QCOMPARE(router->location(), QStringLiteral("/login"));
        QVERIFY(_server.requests().isEmpty());
        // The server address outlives the sign-out.
        QCOMPARE(DatabaseService().getCustomApiUrl(), std::optional<QString>(_server.url()));
    }
};

// The Q_OBJECT class lives in a .cpp file, so its moc output is included below, after the class
// definition.
QTEST_MAIN(TestProgramStart)
#include "tst_program_start.moc"
