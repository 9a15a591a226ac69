/*
 * Exercises the settings pages as real widgets against a fake server: the tab frame, the general
 * settings, the legal documents, the about dialog and signing out. init() makes a new signed-in
 * session for each test and cleanup() drops it, while the server and the language lookup are
 * shared by the whole run. Tests either build a page directly on a context whose set of pages they
 * decide, or open the general settings through a router in a window. A language or theme choice
 * replaces the page on show, so tests look the page up again after it and wait for another
 * pointer. A test that changes the language has to put English back, since the others compare
 * English texts.
 */
#include "app/app_router.h"
#include "app/route_redirect.h"
#include "domain/account/auth_bloc.h"
#include "platform/localization/localization.h"
#include "platform/preferences/preferences.h"
#include "ui/settings/about_kelo_page.h"
#include "ui/settings/general_settings_page.h"
#include "ui/settings/legal_document_view.h"
#include "ui/settings/settings_feature.h"
#include "ui/settings/settings_page.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/layout/text_link.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/themes/theme_controller.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"
#include "ui/shell/home_page.h"

#include "platform/registry/locator.h"
#include "server/vault/route_permission.h"
#include "server_session.h"
#include "test_context.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The order of tabs() is kept, so a comparison with the result checks the order of the tabs as
// well as which ones there are.
QStringList labels(const SettingsPage &page) {
    QStringList result;
    for (const QToolButton *tab : page.tabs())
        result.append(tab->text());
    return result;
}

// Gives a list and not one name, so that no marked tab or two of them make a comparison fail. A
// tab that never had the "selected" property counts as not marked, since an invalid QVariant reads
// as false.
QStringList marked(const SettingsPage &page) {
    QStringList result;
    for (const QToolButton *tab : page.tabs()) {
        if (tab->property("selected").toBool())
            result.append(tab->text());
    }
    return result;
}
} // namespace

// The settings tab page: the header, the granted tabs in the fixed order, the
// current one marked, and a tab press going to its route; and its first tab,
// the general settings: the language and appearance applied at once and kept
// for the next start, our two documents, the contact dialog and signing out.
class TestSettingsPage : public QObject {
    Q_OBJECT
private:
    // Started once in initTestCase(); each test's session is then made on it.
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
    // A context whose pages a test decides; it outlives the calls its pages make.
    std::unique_ptr<AppContext> _context;

    // Copies the test context and replaces only its answer to whether a path has a page. The
    // reference stays valid until the next call or cleanup(), as both destroy the context, so
    // pages built on an earlier one must not be used after a second call.
    AppContext &contextWithPages(std::function<bool(const QString &)> hasPage) {
        _context = std::make_unique<AppContext>(TestContext::of(locator));
        _context->hasPage = std::move(hasPage);
        return *_context;
    }

    // The general settings in a window that has its theme controller, through
    // the program's own "/settings" row.
    struct General {
        // Parent of the theme controller and the router, which are therefore deleted with it; the
        // two pointers below own nothing.
        QWidget window;
        ThemeController *themes = nullptr;
        Router *router = nullptr;
        std::vector<Route> routes;

        // Looks the page up on each call, because a language or theme choice puts a new one in its
        // place. Null while there is no current page or when the current one holds no general
        // settings.
        GeneralSettingsPage *page() const {
            QWidget *current = router->currentPage();
            return current ? current->findChild<GeneralSettingsPage *>() : nullptr;
        }
    };
    // Signs in, stores the grants, builds the window with its controller and router and goes to
    // "/settings". Null when signing in fails. The preferences may be null for tests that keep
    // nothing; otherwise they are lent as a plain pointer and have to outlive the result, so
    // callers declare them first.
    std::unique_ptr<General> openGeneral(Preferences *preferences) {
        if (!_session->signIn(_server, "access-1", "refresh-1"))
            return nullptr;
        // These two grants give exactly the tabs General and Sellers, which generalIsTheFirstTab()
        // counts on.
        _session->vault().storeUser("Admin", {"/settings", "/settings/sellers"});
        auto general = std::make_unique<General>();
        general->window.resize(1280, 800);
        general->themes = new ThemeController(preferences, false, &general->window);
        FeatureRegistry features(contextWithPages([](const QString &) { return true; }));
        registerSettings(features);
        general->router = new Router(
            features.routes(), &RouteRedirect::redirect,
            [](const RouterState &) { return std::make_unique<QLabel>("error"); },
            &general->window);
        general->window.show();
        general->router->go("/settings");
        return general;
    }
    // Each call opens the same file through a new object, which is how the tests play a restart.
    // QSettings objects on one file within a process see each other's changes at once, so the
    // first need not be closed before the second reads.
    static std::unique_ptr<Preferences> preferencesIn(const QTemporaryDir &dir) {
        return std::make_unique<Preferences>(
            std::make_unique<QSettings>(dir.filePath("preferences.ini"), QSettings::IniFormat));
    }
    // Picks the entry by its data, such as "dark_theme", not by its translated text. A value that
    // is not there fails the test, but QVERIFY returns from this helper only and the caller goes
    // on.
    static void choose(QComboBox *box, const QString &value) {
        const int index = box->findData(value);
        QVERIFY(index >= 0);
        box->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so it is emitted by hand.
        Q_EMIT box->activated(index);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    // Runs before each test and, in a test with data, before each row, so no row sees the grants
    // or tokens of the one before.
    void init() {
        _session = std::make_unique<ServerSession>(_server);
        // With a token pair stored, a header's user menu does not sign out.
        _session->storePair("access-1", "refresh-1");
    }
    void cleanup() {
        // The session goes first, while the context that its pages' calls may still use is alive.
        _session.reset();
        _context.reset();
    }

    void showsTheGrantedTabsWithTheCurrentOneMarked_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("shownWithEveryPage");
        // The grants stand in another order than the tabs and include an order page and an action,
        // neither of which gives a tab. "/settings" itself gives General.
        QTest::newRow("sellers among others")
            << QStringList{"/home/orders",          "/settings",
                           "/settings/taxes",       "/settings/sellers",
                           "/settings/usersupdate", "Action/sellers/edit"}
            << QString("/settings/sellers")
            << QStringList{"General", "Taxes", "Sellers", "Users Information Update"}
            << QStringList{"Sellers"}
            << QStringList{"General", "Taxes", "Sellers", "Users Information Update"};
        // A current route without a grant gets no tab, so nothing is marked, while the granted
        // tabs still show.
        QTest::newRow("current not granted")
            << QStringList{"/settings/company", "/settings/templates"}
            << QString("/settings/sellers") << QStringList{"Company", "Templates"} << QStringList{}
            << QStringList{"Company", "Templates"};
        QTest::newRow("no settings route") << QStringList{"/home/orders"} << QString("/settings")
                                           << QStringList{} << QStringList{} << QStringList{};
    }
    void showsTheGrantedTabsWithTheCurrentOneMarked() {
        QFETCH(QStringList, granted);
        QFETCH(QString, current);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, shownWithEveryPage);
        _session->vault().storeUser("Admin", granted);
        auto *content = new QLabel("content");
        // The page takes the label as its child, as the parent check below shows, so the second
        // page needs a label of its own.
        SettingsPage page(TestContext::of(locator), content, current);
        QCOMPARE(page.header()->title()->text(), QStringLiteral("Settings"));
        QCOMPARE(labels(page), shown);
        // Were every page there, each granted one would have its tab, in order.
        SettingsPage all(contextWithPages([](const QString &) { return true; }),
                         new QLabel("content"), current);
        QCOMPARE(labels(all), shownWithEveryPage);
        QCOMPARE(marked(page), selected);
        QCOMPARE(page.content(), content);
        QCOMPARE(content->parentWidget(), &page);
    }

    // Every tab is in view, whole, whatever the window's width and language:
    // as many rows as they need, two on a wide window, none scrolled away.
    void everyTabIsInViewAndWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        // Above 0 it is the exact number of rows, -1 asks only for three at most, and 0 means that
        // the list stands in for the tabs.
        QTest::addColumn<int>("rows");
        QTest::newRow("English, wide") << "en" << 1180 << 2;
        QTest::newRow("Spanish, wide") << "es" << 1180 << 2;
        // Fourteen tabs in Spanish take a third row below the wide width.
        QTest::newRow("Spanish, small") << "es" << 924 << 3;
        // A tablet: in rows still, however many its width takes (three at most).
        QTest::newRow("Spanish, tablet") << "es" << 760 << -1;
        // More than two rows would leave the page no room: a list of them.
        QTest::newRow("English, phone") << "en" << 400 << 0;
        QTest::newRow("Spanish, phone") << "es" << 400 << 0;
    }
    void everyTabIsInViewAndWhole() {
        QFETCH(QString, language);
        QFETCH(int, width);
        QFETCH(int, rows);
        Localization::instance().init(nullptr, language);
        // Grants every settings path there is, which makes the fourteen tabs counted below.
        _session->vault().storeUser("Admin",
                                    TestContext::of(locator).pages.paths(PageArea::settings));
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        // Without margins the page is exactly as wide as the window, so the width column is the
        // width the tabs get.
        layout->setContentsMargins(0, 0, 0, 0);
        auto *page = new SettingsPage(contextWithPages([](const QString &) { return true; }),
                                      new QLabel("content"), QStringLiteral("/settings/templates"));
        layout->addWidget(page);
        window.resize(width, 800);
        window.show();
        // The layout gives the tabs their places when the window shows; positions read earlier
        // would mean nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Back to English before the checks below: a failing check returns from the test at once
        // and would leave Spanish to the tests after it. The page was built before this and is in
        // the row's language.
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QCOMPARE(page->tabs().size(), 14);
        if (rows == 0) {
            QComboBox *list = page->tabList();
            QVERIFY(list->isVisible());
            QVERIFY(!page->tabBar()->isVisible());
            // Both corners count: the list's rectangle, moved to window coordinates, has to lie
            // inside the window entirely.
            QVERIFY(window.rect().contains(QRect(list->mapTo(&window, QPoint()), list->size())));
            QStringList offered;
            for (int i = 0; i < list->count(); ++i)
                offered << list->itemText(i);
            QCOMPARE(offered, labels(*page));
            QCOMPARE(list->currentText(), labels(*page).at(8)); // the templates
            return;
        }
        QVERIFY(!page->tabList()->isVisible());
        // Tabs of one row share their top edge, so the number of different tops is the number of
        // rows: fourteen tabs with two different tops stand in two rows.
        QSet<int> tops;
        for (QToolButton *tab : page->tabs()) {
            const QRect shown(tab->mapTo(&window, QPoint()), tab->size());
            QVERIFY2(tab->isVisible() && window.rect().contains(shown), qPrintable(tab->text()));
            // A tab narrower than its size hint would cut its text, even when it lies inside the
            // window.
            QVERIFY2(tab->width() >= tab->sizeHint().width(), qPrintable(tab->text()));
            tops.insert(shown.top());
        }
        if (rows > 0)
            QCOMPARE(int(tops.size()), rows);
        // The only check on the number of rows for the tablet, whose -1 skips the exact one above.
        QVERIFY(tops.size() <= 3);
        // Below the tabs, the page itself.
        QVERIFY(page->content()->mapTo(&window, QPoint()).y() >=
                page->tabBar()->mapTo(&window, QPoint()).y() + page->tabBar()->height());
    }

    // A tab, or on a phone-wide window its entry of the list, leads to its page.
    void pressingATabGoesToItsRoute_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("tabs") << 1280;
        QTest::newRow("list") << 400;
    }
    void pressingATabGoesToItsRoute() {
        QFETCH(int, width);
        QVERIFY(_session->signIn(_server, "access-1", "refresh-1"));
        // Two tabs fit any window: the list shows where all of them would not.
        _session->vault().storeUser(
            "Admin", width > 600 ? QStringList{"/settings/taxes", "/settings/sellers"}
                                 : TestContext::of(locator).pages.paths(PageArea::settings));
        // Both pages exist here.
        const AppContext &context =
            contextWithPages([](const QString &path) { return path.startsWith("/settings/"); });
        // Starts from the program's own table, so redirects and the other paths work as in the
        // program; only the two rows under test are exchanged.
        std::vector<Route> routes = AppRouter::routes();
        // The rows below stand in for the program's own rows of these paths.
        std::erase_if(routes, [](const Route &route) {
            return route.path == "/settings/taxes" || route.path == "/settings/sellers";
        });
        for (const char *path : {"/settings/taxes", "/settings/sellers"}) {
            // Captured by value in both functions below: the router calls them after this loop is
            // over, when a reference to the loop's string would dangle.
            const QString text = QString::fromLatin1(path);
            routes.push_back(FramedRoute::settings<SettingsPage>(
                context, FeaturePage{.path = text, .area = PageArea::settings},
                [text](const RouterState &) -> PageFactory {
                    return [text] { return std::make_unique<QLabel>(text); };
                }));
        }
        QWidget window;
        window.resize(width, 800);
        auto *router = new Router(
            std::move(routes), &RouteRedirect::redirect,
            [](const RouterState &) { return std::make_unique<QLabel>("error"); }, &window);
        router->go("/settings/taxes");
        // Kept to tell the first page from the one that replaces it after the click.
        auto *frame = qobject_cast<HomePage *>(router->currentPage());
        QVERIFY(frame);
        auto *page = frame->findChild<SettingsPage *>();
        QVERIFY(page);
        QCOMPARE(marked(*page), QStringList{"Taxes"});
        if (width > 600) {
            // With the two grants of this width the tabs are Taxes and Sellers, so index 1 is
            // Sellers.
            QTest::mouseClick(page->tabs().at(1), Qt::LeftButton);
        } else {
            // Only this branch needs the window on show, because the list's entries open in a
            // popup.
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QComboBox *list = page->tabList();
            QTRY_VERIFY(list->isVisible());
            QCOMPARE(list->currentText(), QStringLiteral("Taxes"));
            QTest::mouseClick(list, Qt::LeftButton);
            QTRY_VERIFY(list->view()->isVisible());
            // Each entry carries its route as data, so it is found whatever the language or its
            // place in the list.
            const QModelIndex sellers =
                list->model()->index(list->findData(QStringLiteral("/settings/sellers")), 0);
            // The popup may not show every entry at once; without scrolling, the rectangle below
            // could lie outside the viewport and the click would miss.
            list->view()->scrollTo(sellers);
            const QRect entry = list->view()->visualRect(sellers);
            // The pointer over the entry marks it, as a hand on the mouse does.
            QTest::mouseMove(list->view()->viewport(), entry.center());
            QTRY_COMPARE(list->view()->currentIndex(), sellers);
            QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, entry.center());
        }
        QTRY_COMPARE(router->location(), QStringLiteral("/settings/sellers"));
        // The old frame also holds a SettingsPage, with Taxes marked, so the search below has to
        // wait until another page has taken its place.
        QTRY_VERIFY(router->currentPage() != frame);
        auto *next = router->currentPage()->findChild<SettingsPage *>();
        QVERIFY(next);
        QCOMPARE(marked(*next), QStringList{"Sellers"});
    }
    void generalIsTheFirstTab() {
        std::unique_ptr<General> general = openGeneral(nullptr);
        QVERIFY(general->page());
        // Searched from the router's current page, since general->page() is the content inside
        // this frame and not the frame with the tabs.
        auto *frame = general->router->currentPage()->findChild<SettingsPage *>();
        QCOMPARE(labels(*frame), (QStringList{"General", "Sellers"}));
        QCOMPARE(marked(*frame), QStringList{"General"});
    }

    // A choice shows at once and is what the next start begins with.
    void languageAppliesAtOnceAndIsKept() {
        // Locals go in reverse order: the window before the preferences it uses, and these before
        // the folder that holds their file.
        QTemporaryDir dir;
        std::unique_ptr<Preferences> preferences = preferencesIn(dir);
        // The lookup gets the same preferences as the window, so the choice made on the page is
        // written to the file that is read again below.
        Localization::instance().init(preferences.get(), QStringLiteral("en"));
        std::unique_ptr<General> general = openGeneral(preferences.get());
        GeneralSettingsPage *page = general->page();
        QCOMPARE(page->languageSelector()->currentText(), QStringLiteral("EN"));
        QCOMPARE(page->logoutButton()->text(), QStringLiteral("Sign out"));
        choose(page->languageSelector(), "es");
        // The page is rebuilt in the new language. From here on the old pointer serves only to be
        // compared, never to be read.
        QTRY_VERIFY(general->page() && general->page() != page);
        QCOMPARE(general->page()->logoutButton()->text(), QStringLiteral("Cerrar sesión"));
        QCOMPARE(general->page()->languageSelector()->currentText(), QStringLiteral("ES"));
        // The next start: a new lookup over the same preferences.
        std::unique_ptr<Preferences> restarted = preferencesIn(dir);
        // The "en" here is only a fallback: the stored "es" wins, as the next lines check.
        Localization::instance().init(restarted.get(), QStringLiteral("en"));
        QCOMPARE(Localization::instance().language(), QStringLiteral("es"));
        QCOMPARE(i18n("logout"), QStringLiteral("Cerrar sesión"));
        // The lookup is one object for the whole run and was given preferences that end with this
        // function, so it is set free of them and returned to English.
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void themeAppliesAtOnceAndIsKept() {
        QTemporaryDir dir;
        std::unique_ptr<Preferences> preferences = preferencesIn(dir);
        std::unique_ptr<General> general = openGeneral(preferences.get());
        GeneralSettingsPage *page = general->page();
        QCOMPARE(page->themeSelector()->currentData().toString(), QStringLiteral("light_theme"));
        // Made before the choice, as a spy records only what is emitted after it exists.
        QSignalSpy applied(general->themes, &ThemeController::themeChanged);
        choose(page->themeSelector(), "dark_theme");
        // The helper both moves the index and emits activated(); the two together must change the
        // theme once, not twice.
        QCOMPARE(applied.size(), 1);
        QCOMPARE(general->themes->current().id, QStringLiteral("dark_theme"));
        QTRY_VERIFY(general->page() && general->page() != page);
        QCOMPARE(general->page()->themeSelector()->currentText(), QStringLiteral("Dark"));
        std::unique_ptr<Preferences> restarted = preferencesIn(dir);
        // A second controller over the same file starts dark without any choice made on it.
        ThemeController next(restarted.get(), false);
        QCOMPARE(next.current().id, QStringLiteral("dark_theme"));
    }

    // Two documents of our own, in both languages, each under its title.
    void termsAndPolicyAreTwoDocuments() {
        using Document = LegalDocumentView::Document;
        for (const QString language : {"en", "es"}) {
            const QString terms = LegalDocumentView::text(Document::Terms, language);
            const QString policy = LegalDocumentView::text(Document::Policy, language);
            QVERIFY(!terms.isEmpty() && !policy.isEmpty());
            QVERIFY(terms != policy);
        }
        // An unknown language falls back to English, so a missing Spanish text would pass the
        // checks above; comparing the two languages finds it.
        QVERIFY(LegalDocumentView::text(Document::Terms, "es") !=
                LegalDocumentView::text(Document::Terms, "en"));
        // An unknown language reads the English text.
        QCOMPARE(LegalDocumentView::text(Document::Policy, "fr"),
                 LegalDocumentView::text(Document::Policy, "en"));

        std::unique_ptr<General> general = openGeneral(nullptr);
        QTest::mouseClick(general->page()->termsLink(), Qt::LeftButton);
        LegalDocumentView *view = nullptr;
        // The macro evaluates its expression again and again, so the search is repeated until the
        // view appears, and the assignment keeps what it found.
        QTRY_VERIFY((view = general->window.findChild<LegalDocumentView *>()));
        QVERIFY(view->findChild<QLabel *>()->text() == "Terms of use");
        QVERIFY(view->browser()->toPlainText().startsWith("Terms of use"));
        QTest::mouseClick(view->backButton(), Qt::LeftButton);
        // The first view has to be gone before the second opens, or the next search could find the
        // terms again.
        QTRY_VERIFY(!general->window.findChild<LegalDocumentView *>());
        QTest::mouseClick(general->page()->policyLink(), Qt::LeftButton);
        QTRY_VERIFY((view = general->window.findChild<LegalDocumentView *>()));
        QVERIFY(view->browser()->toPlainText().startsWith("Privacy policy"));
    }

    // Each item opens its link; the logo follows the window's shape.
    void aboutOpensTheContactLinks() {
        QList<QUrl> opened;
        // Takes the place of the system's link opener: it writes the address down and reports
        // success, so no browser or mail program starts. The list is declared first because the
        // page holds a reference to it.
        AboutKeloPage about(nullptr, [&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        about.show();
        QCOMPARE(about.values().size(), 4);
        for (QLabel *value : about.values())
            QTest::mouseClick(value, Qt::LeftButton);
        QCOMPARE(opened.size(), 4);
        QCOMPARE(opened.at(0).scheme(), QStringLiteral("https"));
        QCOMPARE(opened.at(1).host(), QStringLiteral("www.openstreetmap.org"));
        // Decoded first, so the check does not depend on how the query is percent-encoded.
        QVERIFY(opened.at(1).query(QUrl::FullyDecoded).contains("Quito"));
        QCOMPARE(opened.at(2).scheme(), QStringLiteral("tel"));
        // A number may be shown with spaces, but its link must have none.
        QVERIFY(!opened.at(2).path().contains(' '));
        QCOMPARE(opened.at(3).scheme(), QStringLiteral("mailto"));
        QCOMPARE(AboutKeloPage::logoSide(QSize(1000, 600)), 50);
        QCOMPARE(AboutKeloPage::logoSide(QSize(500, 900)), 40);
    }

    // Support asks for the log: the dialog names the file, and a click opens its folder.
    void aboutShowsTheLogFile() {
        QTemporaryDir folder;
        // The test makes neither the file nor the "logs" folder; the path alone is enough for the
        // dialog.
        const QString log = QDir(folder.path()).filePath(QStringLiteral("logs/kelo-pos.log"));
        QList<QUrl> opened;
        AboutKeloPage about(
            nullptr,
            [&opened](const QUrl &url) {
                opened.append(url);
                return true;
            },
            log);
        about.show();
        // One more than the four values the dialog has when no log path is given.
        QCOMPARE(about.values().size(), 5);
        QLabel *value = about.values().last();
        QCOMPARE(value->text(), QDir::toNativeSeparators(log));
        // As plain text, characters such as & or < in a folder's name are shown as they are and
        // not read as markup.
        QCOMPARE(value->textFormat(), Qt::PlainText);
        QTest::mouseClick(value, Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(
                             QDir(folder.path()).filePath(QStringLiteral("logs")))});
    }

    // Signing out ends signed out whatever the server says; one press is enough.
    void logoutSignsOut() {
        // No answer for the logout call is set in this test, so signing out cannot depend on a
        // success from the server.
        std::unique_ptr<General> general = openGeneral(nullptr);
        QPushButton *logout = general->page()->logoutButton();
        QTest::mouseClick(logout, Qt::LeftButton);
        // Read straight after the click, before events run again: the button is off within the
        // click itself, so a second press finds it disabled. It is not touched later, since the
        // page may be gone by then.
        QVERIFY(!logout->isEnabled());
        QTRY_VERIFY(!locator.get<AuthBloc>()->state()->isAuthenticated);
    }
};

// Makes the main function that creates the application and runs the slots. The moc include after
// it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSettingsPage)
#include "tst_settings_page.moc"
