/*
 * Tests the home frame, a rail of page buttons beside a content area, both built directly and
 * reached through the program's router. Each test begins with a fresh vault, fresh holders in the
 * shared locator and a signed-in auth holder. A test stores its user with a list of granted paths
 * first and builds the page or navigates afterwards, because the frame reads the grants when it is
 * made. The router tests put a row of their own before the program's, so the content is a plain
 * label that shows the query. After each test the pending calls end first, then the holders go,
 * then the vault.
 */
#include "app/app_router.h"
#include "app/route_redirect.h"
#include "domain/clients/clients_bloc.h"
#include "domain/credit_notes/credit_notes_bloc.h"
#include "domain/invoices/invoices_bloc.h"
#include "domain/kitchen/kitchen_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "domain/sellers/settings_sellers_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/users/settings_user_bloc.h"
#include "server/clients/clients_repository.h"
#include "server/credit_notes/credit_notes_repository.h"
#include "server/invoices/invoices_repository.h"
#include "server/kitchen/kitchen_repository.h"
#include "server/network/network_access.h"
#include "server/parameters/parameters_repository.h"
#include "server/sellers/sellers_repository.h"
#include "server/vault/database_service.h"
#include "ui/account/login/login_page.h"
#include "ui/shared/feedback/no_access.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/navigation/router.h"
#include "ui/shell/error_page.h"
#include "ui/shell/framed_route.h"
#include "ui/shell/home_page.h"
#include "ui/shell/navigation_rail.h"

#include "contract/account/token_model.h"
#include "fake_server.h"
#include "program_window.h"
#include "server_session.h"
#include "test_auth_bloc.h"
#include "test_context.h"
#include "test_vault.h"

#include <QCoroTask>

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {
// Keeps the order of the buttons, so one compare checks both which entries are there and how they
// are ordered, and an index into the result is also an index into the buttons.
QStringList tooltips(const QList<QToolButton *> &buttons) {
    QStringList result;
    for (const QToolButton *button : buttons)
        result.append(button->toolTip());
    return result;
}

// Reads the dynamic property "selected". A button on which it was never set gives an invalid
// QVariant, which counts as false. The settings button is looked at last, so its tool tip would
// follow those of the entries.
QStringList selected(const NavigationRail *rail) {
    QStringList result;
    for (const QToolButton *button : rail->entryButtons() + QList{rail->settingsButton()}) {
        if (button->property("selected").toBool())
            result.append(button->toolTip());
    }
    return result;
}

// The "all nine" row pairs this list one to one with nine tool tips, so a path added, removed or
// moved here needs the same change there.
const QStringList allHome = {"/home/dashboard",   "/home/clients",       "/home/products",
                             "/home/pricesrange", "/home/orders",        "/home/invoices",
                             "/home/creditnotes", "/home/drawerbalance", "/home/chefview"};
} // namespace

class TestHomePage : public QObject {
    Q_OBJECT
private:
    // The page header asks it for the signed-in user. These tests are about the
    // frame: the answer never comes, and the call ends with the test.
    FakeServer _server;
    // Made anew by init and dropped by cleanup, so a user stored in one test is not found by the
    // next; noStoredUserLeavesTheRailEmpty depends on that.
    std::unique_ptr<TestVault> _vault;
    // Set by each init. Use it only until cleanup, which resets the locator it was registered in.
    TestAuthBloc *_auth = nullptr;
    // Counts the runs of the test row's callback. It starts at zero in each test, so a test can
    // compare it with its own number of navigations.
    int _started = 0;

    // The program's routes with one framed test row in place of the orders
    // page's (the first row of a path is the one taken), on a signed-in router.
    Router *makeRouter(QWidget *window) {
        std::vector<Route> routes = AppRouter::routes();
        routes.insert(
            routes.begin(),
            FramedRoute::home(TestContext::of(locator), FeaturePage{.path = "/home/orders"},
                              [this](const RouterState &state) -> PageFactory {
                                  // This outer function runs on the navigation itself, even for a
                                  // user without the grant, while the inner one makes the content.
                                  // The query is copied into the inner one, so that it does not
                                  // depend on the state, which is only a reference here.
                                  ++_started;
                                  const QString query = state.queryText("query");
                                  return [query] { return std::make_unique<QLabel>(query); };
                              }));
        window->resize(1280, 800);
        // The router gets the window as its parent and is destroyed with it. The tests keep the
        // window as a local, so pages and router are gone before cleanup resets the locator they
        // use.
        return new Router(std::move(routes), &RouteRedirect::redirect,
                          FramedRoute::errorPage(TestContext::of(locator)), window);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        _server.on("GET", ServerSession::api(QStringLiteral("/authentication/CurrentUser")),
                   FakeAnswer::never());
    }
    // The order matters: the server address and the token pair are written to the fresh vault
    // before the holders that may read them are made.
    void init() {
        _vault = std::make_unique<TestVault>();
        DatabaseService vault;
        // waitFor runs an event loop until the task has ended, so the calls that follow find an
        // initialised database.
        QCoro::waitFor(vault.initDatabase());
        vault.setCustomApiUrl(_server.url());
        QCoro::waitFor(vault.setCredentials(TokenModel{QStringLiteral("t"), QStringLiteral("r")}));
        // The pointer is kept because several holders below take the channel by reference; it has
        // to be registered before them.
        UIBloc *ui = locator.registerSingleton(std::make_unique<UIBloc>());
        locator.registerSingleton(std::make_unique<DatabaseService>());
        _auth = TestAuthBloc::registerIn(locator);
        // Signed in is the starting point of every test. One that needs the signed-out state turns
        // it off itself before it navigates.
        _auth->setAuthenticated(true);
        // The holders that the rows of the home pages post to.
        locator.registerSingleton(
            std::make_unique<ClientsBloc>(*ui, std::make_shared<ClientsRepository>()));
        locator.registerSingleton(
            std::make_unique<InvoicesBloc>(*ui, std::make_shared<InvoicesRepository>()));
        locator.registerSingleton(
            std::make_unique<CreditNotesBloc>(*ui, std::make_shared<CreditNotesRepository>()));
        locator.registerSingleton(std::make_unique<SellersBloc>(
            std::make_shared<SellersRepository>(), std::make_shared<ParametersRepository>()));
        locator.registerSingleton(
            std::make_unique<SettingsSellersBloc>(*ui, std::make_shared<SellersRepository>()));
        locator.registerSingleton(
            std::make_unique<KitchenBloc>(*ui, std::make_shared<KitchenRepository>()));
        // The page header's.
        locator.registerSingleton(std::make_unique<SettingsUserBloc>());
        TestContext::of(locator);
        _started = 0;
    }
    void cleanup() {
        // The header's call for the signed-in user never gets its answer, so it can still be open
        // here. It is ended before the holders are dropped.
        NetworkAccess::endPendingCalls();
        locator.reset();
        _vault.reset();
    }

    // The granted home pages are offered, in the rail's order; a document page
    // is not a rail entry.
    void railShowsTheGrantedHomePagesThatExistInOrder_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QStringList>("shown");
        // Empty where no settings page is granted; the test then also expects the gear to be
        // hidden.
        QTest::addColumn<QString>("settingsTarget");
        // The third grant is an action and not a page. It must appear in grantedRoutes, which
        // returns the stored list unchanged, but it adds nothing to the rail.
        QTest::newRow("orders and kitchen")
            << QStringList{"/home/orders", "/home/chefview", "Action/orders/delete"}
            << QStringList{"Orders", "Kitchen"} << QString();
        QTest::newRow("all nine") << allHome
                                  << QStringList{"Dashboard",    "Clients",        "Products",
                                                 "Prices Range", "Orders",         "Invoices",
                                                 "Credit Notes", "Drawer_Balance", "Kitchen"}
                                  << QString();
        QTest::newRow("the price ranges")
            << QStringList{"/home/pricesrange"} << QStringList{"Prices Range"} << QString();
        QTest::newRow("the dashboard, products, price ranges and drawer")
            << QStringList{"/home/dashboard", "/home/products", "/home/pricesrange",
                           "/home/drawerbalance"}
            << QStringList{"Dashboard", "Products", "Prices Range", "Drawer_Balance"} << QString();
        QTest::newRow("a document page only")
            << QStringList{"/home/orders/create"} << QStringList{} << QString();
        // The rail can be without entries and still offer the gear: the two are decided apart from
        // each other.
        QTest::newRow("the templates tab")
            << QStringList{"/home/orders/create", "/settings/templates"} << QStringList{}
            << "/settings/templates";
        // Two settings pages are granted but the gear has one target, so the company page is
        // passed over here.
        QTest::newRow("the sellers tab") << QStringList{"/settings/sellers", "/settings/company"}
                                         << QStringList{} << "/settings/sellers";
        QTest::newRow("the general settings first")
            << QStringList{"/settings", "/settings/sellers"} << QStringList{} << "/settings";
        QTest::newRow("nothing") << QStringList{} << QStringList{} << QString();
        // Paths are compared with their case, so a grant for "/home/Orders" does not offer the
        // entry of "/home/orders".
        QTest::newRow("case differs") << QStringList{"/home/Orders"} << QStringList{} << QString();
    }
    void railShowsTheGrantedHomePagesThatExistInOrder() {
        QFETCH(QStringList, granted);
        QFETCH(QStringList, shown);
        QFETCH(QString, settingsTarget);
        _vault->storeUser("Seller", granted);
        HomePage page(TestContext::of(locator), new QLabel("content"), "/home/orders");
        page.resize(1280, 800);
        page.show();
        // isVisible is true only inside a shown window, so without this step the check of the gear
        // at the end would fail for the rows that have a settings target.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.grantedRoutes(), granted);
        QCOMPARE(tooltips(page.rail()->entryButtons()), shown);
        QCOMPARE(page.rail()->settingsButton()->toolTip(), QStringLiteral("Settings"));
        QCOMPARE(page.rail()->settingsTarget(), settingsTarget);
        // The gear is offered only with a settings page to open.
        QCOMPARE(page.rail()->settingsButton()->isVisible(), !settingsTarget.isEmpty());
    }

    void entriesStand15PixelsApart() {
        _vault->storeUser("Seller", {"/home/clients", "/home/orders", "/home/chefview"});
        HomePage page(TestContext::of(locator), new QLabel("content"), "/home/orders");
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QList<QToolButton *> buttons = page.rail()->entryButtons();
        QCOMPARE(buttons.size(), 3);
        for (int i = 1; i < buttons.size(); ++i) {
            const int top = buttons[i]->mapTo(&page, QPoint()).y();
            // 40 is the height of a button, which is checked after the loop. A button with its top
            // at y puts the next one at y + 40 + 15, that is y + 55. Both tops are mapped to the
            // page so that they can be compared.
            const int previousBottom = buttons[i - 1]->mapTo(&page, QPoint()).y() + 40;
            QCOMPARE(top - previousBottom, 15);
        }
        QCOMPARE(buttons.first()->size(), QSize(40, 40));
        // The content takes the rest: 5 at the sides, 15 above and below.
        QCOMPARE(page.rail()->geometry(), QRect(5, 15, 56, 770));
        // Across 1280 pixels the rail spans 5 to 61 and the content 66 to 1275, which leaves 5
        // before, between and after them. Down 800 pixels both take 15 + 770 + 15.
        QCOMPARE(page.content()->geometry(), QRect(66, 15, 1209, 770));
    }

    void theCurrentEntryIsSelected_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("selectedTips");
        QTest::newRow("orders") << allHome << QString("/home/orders") << QStringList{"Orders"};
        // With no entry for the current page nothing is marked, and no other entry is marked in
        // its place.
        QTest::newRow("entry not granted") << QStringList{"/home/clients", "/home/orders/create"}
                                           << QString("/home/orders") << QStringList{};
        QTest::newRow("settings") << (allHome + QStringList{"/settings"}) << QString("/settings")
                                  << QStringList{"Settings"};
        // The gear is marked by the current location alone: no settings path is granted here, so
        // it has no target, and it still counts as selected.
        QTest::newRow("settings without a settings route")
            << allHome << QString("/settings") << QStringList{"Settings"};
    }
    void theCurrentEntryIsSelected() {
        QFETCH(QStringList, granted);
        QFETCH(QString, current);
        QFETCH(QStringList, selectedTips);
        _vault->storeUser("Seller", granted);
        // The page is never shown, so the mark has to be set while the page is being built.
        HomePage page(TestContext::of(locator), new QLabel("content"), current);
        QCOMPARE(selected(page.rail()), selectedTips);
    }

    void entriesGoToTheirPages_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("location");
        // Clients is the one entry here whose location carries a query; the others go to the bare
        // path.
        QTest::newRow("clients") << "Clients"
                                 << "/home/clients?page=1";
        QTest::newRow("orders") << "Orders"
                                << "/home/orders";
        QTest::newRow("invoices") << "Invoices"
                                  << "/home/invoices";
        QTest::newRow("credit notes") << "Credit Notes"
                                      << "/home/creditnotes";
        QTest::newRow("kitchen") << "Kitchen"
                                 << "/home/chefview";
    }
    void entriesGoToTheirPages() {
        QFETCH(QString, entry);
        QFETCH(QString, location);
        _vault->storeUser("Seller", allHome);
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/home/orders");
        auto *frame = qobject_cast<HomePage *>(router->currentPage());
        QVERIFY(frame);
        const QList<QToolButton *> entries = frame->rail()->entryButtons();
        // indexOf gives -1 for a missing entry, and at() must not be called with that, hence the
        // check before the click.
        const qsizetype at = tooltips(entries).indexOf(entry);
        QVERIFY(at >= 0);
        entries.at(at)->click();
        QCOMPARE(router->location(), location);
        // An entry does not stack its page on the one before: after the click there is nothing to
        // go back to.
        QVERIFY(!router->canPop());
    }

    // A location the program does not have shows the error page
    // in the home frame: the rail and the header stay, and its Back button,
    // Esc, Alt+Left and Backspace return to the page shown before.
    void theErrorPageIsFramedAndLeadsBack_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("back button") << "button";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("Alt+Left") << "alt+left";
        QTest::newRow("Backspace") << "backspace";
    }
    void theErrorPageIsFramedAndLeadsBack() {
        QFETCH(QString, way);
        _vault->storeUser("Seller", {"/home/orders", "/settings/company"});
        QWidget window;
        Router *router = makeRouter(&window);
        // The bare window has no layout, so the router would not take the window's size by itself.
        router->resize(window.size());
        window.show();
        window.activateWindow();
        // Shortcuts are matched only in the active window, so the three key rows need this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The query marks the page before. If the way back lost it, the location and the label's
        // "ana" at the end would both differ.
        router->go("/home/orders?query=ana");
        for (const char *location : {"/nowhere"}) {
            router->go(location);
            auto *frame = qobject_cast<HomePage *>(router->currentPage());
            QVERIFY2(frame, location);
            // An unknown location belongs to no entry, so the frame's current path is empty, while
            // the rail still lists the granted pages.
            QCOMPARE(frame->current(), QString());
            QCOMPARE(tooltips(frame->rail()->entryButtons()), QStringList{"Orders"});
            auto *error = qobject_cast<ErrorPage *>(frame->content());
            QVERIFY(error);
            QVERIFY(error->findChild<PageHeader *>());
            // isVisibleTo asks whether the button would be seen if the frame were, so the answer
            // does not depend on how far the change of pages has come.
            QVERIFY(error->backButton()->isVisibleTo(frame));
        }
        // The click and the keys are to reach the error page and not a page still fading, so the
        // test waits and then looks the error page up again from the current page.
        QVERIFY(ProgramWindow::waitForFades(router));
        auto *error = router->currentPage()->findChild<ErrorPage *>();
        // The keys go to the window and not to the Back button, so they have to work without that
        // button being pressed or chosen first.
        if (way == "button")
            QTest::mouseClick(error->backButton(), Qt::LeftButton);
        else if (way == "esc")
            QTest::keyClick(&window, Qt::Key_Escape);
        else if (way == "alt+left")
            QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
        else
            QTest::keyClick(&window, Qt::Key_Backspace);
        QCOMPARE(router->location(), QStringLiteral("/home/orders?query=ana"));
        auto *frame = qobject_cast<HomePage *>(router->currentPage());
        QVERIFY(frame);
        QCOMPARE(qobject_cast<QLabel *>(frame->content())->text(), QStringLiteral("ana"));
    }

    // With no page before it, the way back leads to the welcome page; signed
    // out, the error page stands alone and its way back leads to the login page.
    void theErrorPageWithoutAPageBefore_data() {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("back");
        QTest::newRow("signed in") << true << "/";
        QTest::newRow("signed out") << false << "/login";
    }
    void theErrorPageWithoutAPageBefore() {
        QFETCH(bool, signedIn);
        QFETCH(QString, back);
        _vault->storeUser("Seller", {"/home/orders"});
        // Turned before the navigation, because the outcome of go depends on whether the user is
        // signed in.
        _auth->setAuthenticated(signedIn);
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/nowhere");
        QWidget *page = router->currentPage();
        // Signed out, the current page is the error page itself. Signed in, it is the frame, this
        // cast gives null, and the error page is searched for inside the frame.
        auto *error = qobject_cast<ErrorPage *>(page);
        if (signedIn) {
            QVERIFY(qobject_cast<HomePage *>(page));
            error = page->findChild<ErrorPage *>();
        }
        QVERIFY(error);
        // The header has to be there exactly when the user is signed in, so the presence of the
        // widget is compared with the flag.
        QCOMPARE(error->findChild<PageHeader *>() != nullptr, signedIn);
        // click() needs no visible window, unlike a simulated mouse press, and this window is
        // never shown.
        error->backButton()->click();
        QCOMPARE(router->location(), back);
    }

    // The first granted settings page that exists; without one the gear is
    // not offered, and even pressed it goes nowhere.
    void theSettingsButtonGoesToTheFirstGrantedSettingsPage_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QString>("location");
        QTest::newRow("the general settings first")
            << QStringList{"/home/orders", "/settings", "/settings/taxes", "/settings/sellers"}
            << "/settings";
        QTest::newRow("sellers before the templates")
            << QStringList{"/home/orders", "/settings/sellers", "/settings/templates"}
            << "/settings/sellers";
        QTest::newRow("the user's own page")
            << QStringList{"/home/orders", "/settings/user", "/settings/templates"}
            << "/settings/user";
        // The unchanged location doubles as the sign for "no settings page": the test reads it as
        // a hidden gear and a page that stays.
        QTest::newRow("none: stays") << QStringList{"/home/orders"} << "/home/orders";
    }
    void theSettingsButtonGoesToTheFirstGrantedSettingsPage() {
        QFETCH(QStringList, granted);
        QFETCH(QString, location);
        _vault->storeUser("Seller", granted);
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/home/orders");
        // In a window that is not shown isVisible would be false for each row, and the check of
        // the gear would say nothing.
        window.show();
        QWidget *before = router->currentPage();
        QToolButton *gear = qobject_cast<HomePage *>(before)->rail()->settingsButton();
        QCOMPARE(gear->isVisible(), location != "/home/orders");
        // click() works on a hidden button as long as it is enabled, which lets the last row press
        // a gear the user cannot see.
        gear->click();
        QCOMPARE(router->location(), location);
        if (location == "/home/orders")
            QCOMPARE(router->currentPage(), before); // nothing happened
    }

    void aHomeRowTestsTheStoredRoleAfterItsEvents_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<bool>("shown");
        QTest::newRow("granted") << QStringList{"/home/orders"} << true;
        QTest::newRow("not granted") << QStringList{"/home/invoices"} << false;
    }
    void aHomeRowTestsTheStoredRoleAfterItsEvents() {
        QFETCH(QStringList, granted);
        QFETCH(bool, shown);
        _vault->storeUser("Seller", granted);
        QWidget window;
        Router *router = makeRouter(&window);
        // The escaped space arrives decoded, so "ana%20m" is shown as "ana m".
        router->go("/home/orders?query=ana%20m");
        QCOMPARE(_started, 1); // whatever the outcome
        auto *frame = qobject_cast<HomePage *>(router->currentPage());
        QVERIFY(frame);
        // The current path is held without the query; that is what an entry of the rail can be
        // matched with.
        QCOMPARE(frame->current(), "/home/orders");
        if (shown) {
            auto *label = qobject_cast<QLabel *>(frame->content());
            QVERIFY(label);
            QCOMPARE(label->text(), QStringLiteral("ana m"));
        } else {
            // A refused page keeps the frame. Only the content is replaced, so the user can still
            // leave by the rail.
            QVERIFY(qobject_cast<NoAccess *>(frame->content()));
        }
    }

    void theFrameReadsTheGrantsWhenItIsMade() {
        _vault->storeUser("Seller", {"/home/orders"});
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/home/orders");
        auto *first = qobject_cast<HomePage *>(router->currentPage());
        // The frame already made is not told of the new grants and keeps its single entry.
        _vault->storeUser("Seller", {"/home/clients", "/home/orders"});
        QCOMPARE(first->rail()->entryButtons().size(), 1);
        // Going to the same location again makes a new frame, which reads both grants. The first
        // frame may be gone after this call, so it is examined before it.
        router->go("/home/orders");
        auto *second = qobject_cast<HomePage *>(router->currentPage());
        QCOMPARE(tooltips(second->rail()->entryButtons()), (QStringList{"Clients", "Orders"}));
    }

    void losingTheSignInLeadsToTheLoginPage() {
        _vault->storeUser("Seller", {"/home/orders"});
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/home/orders");
        // As when the sign-in is lost: the state turns first, then the channel redirects.
        _auth->setAuthenticated(false);
        locator.get<UIBloc>()->add(LoginRedirectEvent{});
        // The event is handled through the event loop, so the location is polled and not read at
        // once.
        QTRY_COMPARE(router->location(), QStringLiteral("/login"));
        QVERIFY(qobject_cast<LoginPage *>(router->currentPage()));
        // The login page must offer no way back to a page that needs the sign-in.
        QVERIFY(!router->canPop());
    }

    void noStoredUserLeavesTheRailEmpty() {
        // storeUser is not called here: the vault made by init holds no user, and the page must
        // cope with that instead of failing.
        HomePage page(TestContext::of(locator), new QLabel("content"), "/home/dashboard");
        QVERIFY(page.userInformation().isEmpty());
        QVERIFY(page.rail()->entryButtons().isEmpty());
        QVERIFY(page.rail()->settingsTarget().isEmpty());
    }

    void noAccessSaysSo() {
        NoAccess view;
        QStringList texts;
        for (const QLabel *label : view.findChildren<QLabel *>()) {
            // Labels without text are passed over. The compare then fixes both the two texts and
            // the order in which findChildren returns them.
            if (!label->text().isEmpty())
                texts.append(label->text());
        }
        QCOMPARE(texts, (QStringList{"Sorry", "No access"}));
    }
};

// Creates the QApplication that widgets need and runs the private slots. The include after it
// brings in the meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(TestHomePage)
#include "tst_home_page.moc"
