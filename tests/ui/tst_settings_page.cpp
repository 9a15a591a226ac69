#include "app/app_router.h"
#include "app/route_redirect.h"
#include "platform/localization/localization.h"
#include "ui/settings/settings_page.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/navigation/router.h"
#include "ui/shell/framed_route.h"
#include "ui/shell/home_page.h"

#include "platform/registry/locator.h"
#include "server_session.h"
#include "test_context.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {
QStringList labels(const SettingsPage &page) {
    QStringList result;
    for (const QToolButton *tab : page.tabs())
        result.append(tab->text());
    return result;
}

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
// current one marked, and a tab press going to its route.
class TestSettingsPage : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
    // A context whose pages a test decides; it outlives the calls its pages make.
    std::unique_ptr<AppContext> _context;

    AppContext &contextWithPages(std::function<bool(const QString &)> hasPage) {
        _context = std::make_unique<AppContext>(TestContext::of(locator));
        _context->hasPage = std::move(hasPage);
        return *_context;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    void init() {
        _session = std::make_unique<ServerSession>(_server);
        // With a token pair stored, a header's user menu does not sign out.
        _session->storePair("access-1", "refresh-1");
    }
    void cleanup() {
        _session.reset();
        _context.reset();
    }

    void showsTheGrantedTabsWithTheCurrentOneMarked_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("shownWithEveryPage");
        // Of the settings pages only the sellers and users' tabs exist yet: the
        // others are not offered, granted or not.
        QTest::newRow("sellers among others")
            << QStringList{"/home/orders",          "/settings",
                           "/settings/taxes",       "/settings/sellers",
                           "/settings/usersupdate", "Action/sellers/edit"}
            << int(NavigationSettingsItems::sellers)
            << QStringList{"Sellers", "Users Information Update"} << QStringList{"Sellers"}
            << QStringList{"General", "Taxes", "Sellers", "Users Information Update"};
        QTest::newRow("current not granted")
            << QStringList{"/settings/company", "/settings/templates"}
            << int(NavigationSettingsItems::sellers) << QStringList{} << QStringList{}
            << QStringList{"Company", "Templates"};
        QTest::newRow("no settings route")
            << QStringList{"/home/orders"} << int(NavigationSettingsItems::settings)
            << QStringList{} << QStringList{} << QStringList{};
    }
    void showsTheGrantedTabsWithTheCurrentOneMarked() {
        QFETCH(QStringList, granted);
        QFETCH(int, current);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, shownWithEveryPage);
        _session->vault().storeUser("Admin", granted);
        auto *content = new QLabel("content");
        SettingsPage page(TestContext::of(locator), content, NavigationSettingsItems(current));
        QCOMPARE(page.header()->title()->text(), QStringLiteral("Settings"));
        QCOMPARE(labels(page), shown);
        // Were every page there, each granted one would have its tab, in order.
        SettingsPage all(contextWithPages([](const QString &) { return true; }),
                         new QLabel("content"), NavigationSettingsItems(current));
        QCOMPARE(labels(all), shownWithEveryPage);
        QCOMPARE(marked(page), selected);
        QCOMPARE(page.content(), content);
        QCOMPARE(content->parentWidget(), &page);
    }

    void pressingATabGoesToItsRoute() {
        QVERIFY(_session->signIn(_server, "access-1", "refresh-1"));
        _session->vault().storeUser("Admin", {"/settings/taxes", "/settings/sellers"});
        // Both pages exist here.
        const AppContext &context =
            contextWithPages([](const QString &path) { return path.startsWith("/settings/"); });
        std::vector<Route> routes = AppRouter::routes();
        for (const auto &[path, tab] :
             {std::pair{"/settings/taxes", NavigationSettingsItems::taxes},
              std::pair{"/settings/sellers", NavigationSettingsItems::sellers}}) {
            const QString text = QString::fromLatin1(path);
            routes.push_back(FramedRoute::settings<SettingsPage>(
                context, text, tab, [text](const RouterState &) -> PageFactory {
                    return [text] { return std::make_unique<QLabel>(text); };
                }));
        }
        QWidget window;
        window.resize(1280, 800);
        auto *router = new Router(
            std::move(routes), &RouteRedirect::redirect,
            [](const RouterState &) { return std::make_unique<QLabel>("error"); }, &window);
        router->go("/settings/taxes");
        auto *frame = qobject_cast<HomePage *>(router->currentPage());
        QVERIFY(frame);
        auto *page = frame->findChild<SettingsPage *>();
        QVERIFY(page);
        QCOMPARE(marked(*page), QStringList{"Taxes"});
        QTest::mouseClick(page->tabs().at(1), Qt::LeftButton);
        QTRY_COMPARE(router->location(), QStringLiteral("/settings/sellers"));
        QTRY_VERIFY(router->currentPage() != frame);
        auto *next = router->currentPage()->findChild<SettingsPage *>();
        QVERIFY(next);
        QCOMPARE(marked(*next), QStringList{"Sellers"});
    }
};

QTEST_MAIN(TestSettingsPage)
#include "tst_settings_page.moc"
