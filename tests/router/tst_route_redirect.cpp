/*
 * Checks which location the program ends up at, signed in or out, first on the bare rule and then
 * through a real router. RouteRedirect::target() turns a path and the sign-in state into a new
 * path or nothing; the router follows it from its first location "/" on, and "/home" has a
 * redirect of its own that depends on the granted pages. The tests share the global locator, which
 * init() fills and cleanup() empties around each row. Sign-in state, grants and window width are
 * set before AppRouter::create(), because that call already navigates.
 */
#include "app/app_router.h"
#include "app/route_redirect.h"
#include "records/account/user_model.h"
#include "server/network/network_access.h"
#include "server/vault/database_service.h"
#include "ui/account/confirm_email/confirm_email_page.h"
#include "ui/account/login/login_page.h"
#include "ui/account/register/register_page.h"
#include "ui/account/reset_password/reset_password_page.h"
#include "ui/shared/navigation/router.h"
#include "ui/shell/error_page.h"
#include "ui/statistics/dashboard_page.h"

#include "test_auth_bloc.h"
#include "test_context.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Makes the optional known to Qt's type system, for the column of expected targets in
// theRuleForEveryPath_data().
Q_DECLARE_METATYPE(std::optional<QString>)

class TestRouteRedirect : public QObject {
    Q_OBJECT
private:
    // Set anew by init() for each row. The tests switch the sign-in state through it and listen to
    // its events.
    TestAuthBloc *_auth = nullptr;

    // The spy must watch BlocBase::eventAdded, whose first argument is compared as the type name
    // of the event. Requests for the stored sign-in are counted, other events are passed over.
    int splashRequests(const QSignalSpy &spy) const {
        int count = 0;
        for (const QList<QVariant> &args : spy) {
            if (args.first().toByteArray() == QByteArray(typeid(AuthenticateSplashUser).name()))
                ++count;
        }
        return count;
    }

    // Gives the user a list of pages and actions, whose order matters: "/home" opens the first
    // page in it that exists. The service comes from the locator, so this works only after init().
    static void grant(const QStringList &routes) {
        locator.get<DatabaseService>()->setUserInformation(UserModel{}, "Admin", routes,
                                                           TestContext::of(locator).pages);
    }

private Q_SLOTS:
    // Runs before each row, so no sign-in state or grant is left from the row before.
    void init() {
        _auth = TestAuthBloc::registerIn(locator);
        TestContext::of(locator);
    }
    void cleanup() {
        // The page header's fetch of the current user may still be waiting for
        // the server: it ends here, while the registry it reports to is there.
        NetworkAccess::endPendingCalls();
        locator.reset();
    }

    void theRuleForEveryPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<std::optional<QString>>("expected");
        // An empty optional means that the location stays as it is. That is not the same as "/",
        // which sends the user to the welcome page.
        const auto keep = std::optional<QString>();
        const auto login = std::optional<QString>("/login");
        const auto welcome = std::optional<QString>("/");
        // The lists come from the program's registered features.
        TestContext::of(locator);
        const QStringList publicRoutes = RouteRedirect::publicRoutes();
        const QStringList protectedRoutes = RouteRedirect::protectedRoutes();
        // QtTest calls a _data function before init(), which is why the locator was filled by hand
        // above. It is emptied again so that init() starts with a fresh one.
        locator.reset();
        // Public pages serve users who are signed out; with a sign-in each of them leads to the
        // welcome page.
        for (const QString &path : publicRoutes) {
            QTest::addRow("in %s", qPrintable(path)) << path << true << welcome;
            QTest::addRow("out %s", qPrintable(path)) << path << false << keep;
        }
        // The reverse of the public pages: open with a sign-in, otherwise replaced by the login
        // page.
        for (const QString &path : protectedRoutes) {
            QTest::addRow("in %s", qPrintable(path)) << path << true << keep;
            QTest::addRow("out %s", qPrintable(path)) << path << false << login;
        }
        // Paths in neither list are left alone in both states. The match is exact: one more
        // segment, as in "/home/dashboard/extra", or a capital letter, as in "/Login", is enough
        // to miss.
        for (const char *path : {"/error", "/nowhere", "/home/dashboard/extra", "/Login"}) {
            QTest::addRow("in %s", path) << QString(path) << true << keep;
            QTest::addRow("out %s", path) << QString(path) << false << keep;
        }
    }
    void theRuleForEveryPath() {
        QFETCH(QString, path);
        QFETCH(bool, signedIn);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(RouteRedirect::target(path, signedIn), expected);
    }

    void theListsHoldTheWholeVocabulary() {
        // Adding or removing a route changes these counts, so the numbers have to follow. The new
        // row then also passes through theRuleForEveryPath, which builds its rows from the same
        // lists.
        QCOMPARE(RouteRedirect::publicRoutes().size(), 6);
        QCOMPARE(RouteRedirect::protectedRoutes().size(), 32);
        for (const char *path : {"/", "/home", "/home/orders/edit", "/settings/company"})
            QVERIFY2(RouteRedirect::protectedRoutes().contains(path), path);
        // Every row of the home and settings areas is protected.
        for (const Route &route : AppRouter::routes()) {
            // Goes through the router's own table, so a new page below these two areas fails here
            // until it is in the protected list.
            if (route.path.startsWith("/home") || route.path.startsWith("/settings"))
                QVERIFY2(RouteRedirect::protectedRoutes().contains(route.path),
                         qPrintable(route.path));
        }
    }

    void theRouterFollowsTheRule_data() {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("shown");
        QTest::newRow("out: welcome") << false << "/"
                                      << "/login";
        QTest::newRow("out: home with slash") << false << "/home/"
                                              << "/login";
        QTest::newRow("out: company settings") << false << "/settings/company"
                                               << "/login";
        // The query does not keep the path from matching, and the redirect drops it: the location
        // afterwards is plain "/login".
        QTest::newRow("out: order edit") << false << "/home/orders/edit?orderId=12"
                                         << "/login";
        QTest::newRow("out: register") << false << "/register"
                                       << "/register";
        QTest::newRow("out: error") << false << "/error"
                                    << "/error";
        // An unknown path keeps its location, and the error page is shown there, as
        // pagesOfTheLocation checks.
        QTest::newRow("out: no route") << false << "/nowhere"
                                       << "/nowhere";
        QTest::newRow("in: login") << true << "/login"
                                   << "/";
        QTest::newRow("in: register") << true << "/register"
                                      << "/";
        QTest::newRow("in: reset") << true << "/resetPassword?email=a&token=b"
                                   << "/";
        QTest::newRow("in: confirmation") << true << "/confirmEmail?email=a&token=b"
                                          << "/";
        QTest::newRow("in: mobile application") << true << "/mobilePlatformDownload"
                                                << "/";
        QTest::newRow("out: mobile application") << false << "/mobilePlatformDownload"
                                                 << "/mobilePlatformDownload";
        QTest::newRow("in: welcome") << true << "/"
                                     << "/";
        // The user below is granted no page, only an action: "/home" stays on
        // the welcome page rather than opening an error page.
        QTest::newRow("in: home") << true << "/home"
                                  << "/";
        QTest::newRow("in: home with slash") << true << "/home/"
                                             << "/";
        QTest::newRow("in: error") << true << "/error"
                                   << "/error";
    }
    void theRouterFollowsTheRule() {
        QFETCH(bool, signedIn);
        QFETCH(QString, location);
        QFETCH(QString, shown);
        _auth->setAuthenticated(signedIn);
        grant({"Action/orders/delete"});
        QWidget window;
        // At 950 or more a signed-out user causes no request for the stored sign-in, so this width
        // keeps those requests out of the test.
        window.resize(1280, 800);
        Router *router = AppRouter::create(&window);
        // The first location "/".
        if (signedIn)
            QVERIFY(qobject_cast<DashboardPage *>(router->currentPage()));
        else
            QVERIFY(qobject_cast<LoginPage *>(router->currentPage()));
        router->go(location);
        // location() tells where the router stands after redirects, not what was asked for: signed
        // in, go("/login") reads back as "/".
        QCOMPARE(router->location(), shown);
    }

    // Runs signed out, the state in which a new TestAuthBloc starts. With a sign-in, the reset and
    // confirmation pages would give way to "/".
    void pagesOfTheLocation() {
        QWidget window;
        window.resize(1280, 800);
        Router *router = AppRouter::create(&window);

        // Percent codes are decoded but a plus stays a plus: x+y%2Bz%3D%3D becomes x+y+z==.
        // Decoding it like form data would put a space for the first plus and spoil the token.
        router->go("/resetPassword?email=ana%40shop.ec&token=x+y%2Bz%3D%3D");
        auto *reset = qobject_cast<ResetPasswordPage *>(router->currentPage());
        QVERIFY(reset);
        QCOMPARE(reset->email(), QStringLiteral("ana@shop.ec"));
        QCOMPARE(reset->token(), QStringLiteral("x+y+z=="));

        router->go("/confirmEmail");
        auto *confirm = qobject_cast<ConfirmEmailPage *>(router->currentPage());
        QVERIFY(confirm);
        // Without a query the page still opens, with both values empty; QString() equals an empty
        // string in this comparison.
        QCOMPARE(confirm->token(), QString());
        QCOMPARE(confirm->email(), QString());

        router->go("/error");
        QVERIFY(qobject_cast<ErrorPage *>(router->currentPage()));
        router->go("/nowhere");
        QVERIFY(qobject_cast<ErrorPage *>(router->currentPage()));
    }

    void loginOpensRegisterOnTopOfItself() {
        QWidget window;
        window.resize(1280, 800);
        Router *router = AppRouter::create(&window);
        // Kept for the comparison after the pop: the same pointer shows that the login page stayed
        // beneath the other one and was not built again.
        QWidget *login = router->currentPage();
        // Unlike go(), push() leaves the current page in place. Both push() and pop() are static
        // and are given a page instead of the router.
        Router::push(login, "/register");
        QVERIFY(qobject_cast<RegisterPage *>(router->currentPage()));
        Router::pop(router->currentPage());
        QCOMPARE(router->currentPage(), login);
        QCOMPARE(router->location(), QStringLiteral("/login"));
    }

    // "/home" (where the welcome page's Continue goes) opens the user's first
    // granted page that the program has; with none, the welcome page.
    void homeOpensTheFirstPageThatExists_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dashboard, then orders")
            << QStringList{"/home/dashboard", "/home/orders"} << "/home/dashboard";
        // The drawer balance is granted first but has no page in the program, so it is passed over
        // and the orders open.
        QTest::newRow("drawer balance, then orders")
            << QStringList{"/home/drawerbalance", "/home/orders"} << "/home/orders";
        QTest::newRow("kitchen only") << QStringList{"/home/chefview"} << "/home/chefview";
        QTest::newRow("no page that exists") << QStringList{"/settings/unknown"} << "/";
        QTest::newRow("an action, no page") << QStringList{"Action/orders/delete"} << "/";
    }
    void homeOpensTheFirstPageThatExists() {
        QFETCH(QStringList, granted);
        QFETCH(QString, shown);
        _auth->setAuthenticated(true);
        grant(granted);
        // Asks the redirect of the "/home" row directly, without a window or router. The routes
        // are kept in a variable because home is an iterator into them.
        const std::vector<Route> routes = AppRouter::routes();
        const auto home = std::find_if(routes.cbegin(), routes.cend(),
                                       [](const Route &route) { return route.path == "/home"; });
        // The order of the two conditions matters: the row may be looked into only once it is
        // known to be found. It must also have a redirect, which is called next.
        QVERIFY(home != routes.cend() && home->redirect);
        // With no page to open the answer is "/" and not an empty optional, which would leave the
        // user on "/home".
        QCOMPARE(home->redirect(RouterState::fromLocation("/home")), std::optional<QString>(shown));
    }
    void continueOnTheWelcomePageNeverLeadsToAMissingPage() {
        _auth->setAuthenticated(true);
        grant({"Action/orders/delete"});
        QWidget window;
        window.resize(1280, 800);
        Router *router = AppRouter::create(&window);
        auto *welcome = qobject_cast<DashboardPage *>(router->currentPage());
        QVERIFY(welcome);
        // click() emits its signal before it returns, so the location can be read right after it.
        welcome->continueButton()->click();
        QCOMPARE(router->location(), QStringLiteral("/"));
        // The page is asked for again, since the click may have replaced the one that welcome
        // points to.
        QVERIFY(qobject_cast<DashboardPage *>(router->currentPage()));
    }

    void narrowWindowsAskForTheStoredSignIn_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("perNavigation");
        QTest::newRow("800 signed out") << 800 << false << 1;
        // 949 and 950 stand on the two sides of the limit: below 950 each navigation of a
        // signed-out user asks once, from 950 on none does.
        QTest::newRow("949 signed out") << 949 << false << 1;
        QTest::newRow("950 signed out") << 950 << false << 0;
        QTest::newRow("800 signed in") << 800 << true << 0;
    }
    void narrowWindowsAskForTheStoredSignIn() {
        QFETCH(int, width);
        QFETCH(bool, signedIn);
        QFETCH(int, perNavigation);
        _auth->setAuthenticated(signedIn);
        QWidget window;
        window.resize(width, 700);
        // Connected after setAuthenticated() and before create(), so the count starts with the
        // router's first navigation and leaves out events from the change of state.
        QSignalSpy added(_auth, &BlocBase::eventAdded);
        Router *router = AppRouter::create(&window);
        // create() has gone to "/" by now, which is one navigation: one request at 800 signed out,
        // none at 950.
        QCOMPARE(splashRequests(added), perNavigation);
        // Public, protected and unknown targets alike; a redirected one counts once.
        for (const char *location : {"/register", "/settings", "/nowhere", "/home/"})
            router->go(location);
        // The first "/" and the four go() calls make five navigations. Signed out, "/settings" and
        // "/home/" are sent on to "/login" but add one request each, not two, so a narrow window
        // gives 5 * 1 = 5 and the other rows 5 * 0 = 0.
        QCOMPARE(splashRequests(added), 5 * perNavigation);
        // Signed in with no granted page, "/home/" leaves the user on the welcome page.
        QCOMPARE(router->location(), QString(signedIn ? "/" : "/login"));
    }
};

// The pages are widgets and need a QApplication, which the guiless main does not create.
QTEST_MAIN(TestRouteRedirect)
#include "tst_route_redirect.moc"
