/*
 * Checks how query strings become list and product searches, and how the program's route table
 * decides between a settings page and a refusal. The first tests parse a location into a query
 * object and compare the record it yields, without a router. The others store a user's grants in
 * the vault, build a router from the program's rows with substitute settings rows, navigate, and
 * unwrap the page shown. They share the global locator and the vault, which are set up before each
 * test and torn down after it. Grants have to be stored before the navigation that they decide.
 */
#include "app/app_router.h"
#include "app/route_redirect.h"
#include "platform/bloc/bloc.h"
#include "records/shared/metadata_utilities.h"
#include "ui/shared/feedback/no_access.h"
#include "ui/shared/navigation/list_query.h"
#include "ui/shared/navigation/product_list_query.h"
#include "ui/shared/navigation/router.h"
#include "ui/shell/framed_route.h"
#include "ui/shell/home_page.h"

#include "test_auth_bloc.h"
#include "test_context.h"
#include "test_vault.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A feature's search, as a list row posts it.
class SearchEvents {};
class SearchEvent : public SearchEvents {
public:
    // The record is taken by value and moved on, so the event holds its own copy and stays valid
    // until the handler runs in a later turn of the event loop.
    explicit SearchEvent(PaginationMetadataModel record)
        : record(std::move(record)) {}
    PaginationMetadataModel record;
};
class SearchStates : public BlocState {};
class SearchBloc : public Bloc<SearchStates> {
public:
    // The handler has to be registered before the first event is added, so the constructor does
    // it. Its parameter type tells which event it takes.
    SearchBloc()
        : Bloc(SearchStates{}) {
        on(&SearchBloc::_search);
    }
    // Filled when an event is handled, not when it is added. A test can therefore tell a posted
    // search from a handled one by looking at the size.
    QList<PaginationMetadataModel> received;

private:
    // The co_return makes this a coroutine, as the return type demands, though nothing is awaited.
    // The record is stored as soon as the body runs.
    QCoro::Task<> _search(const SearchEvent &event) {
        received.append(event.record);
        co_return;
    }
};

// Stands in for the settings tab page of the administration feature.
class TabPage : public QWidget {
public:
    // Adding the content to the layout makes it a child of this page, so the raw pointer that
    // comes in is owned from here on and goes with the page.
    TabPage(const AppContext &, QWidget *content, QString tab)
        : content(content)
        , tab(std::move(tab)) {
        (new QVBoxLayout(this))->addWidget(content);
    }
    // Kept so that tests can look inside the tab: it is either the page that the row's factory
    // built or the NoAccess page put in its place.
    QWidget *content;
    QString tab;
};

FeaturePage settingsTab(const QString &path) {
    return {.path = path, .area = PageArea::settings};
}

// Gives an empty text for null and for a widget that is no label. A wrong page then fails the
// comparison with a readable message instead of crashing the test.
QString labelText(QWidget *widget) {
    auto *label = qobject_cast<QLabel *>(widget);
    return label ? label->text() : QString();
}
} // namespace

// Lets a ListQuery be the column type of a data-driven test, which passes its values through
// QVariant.
Q_DECLARE_METATYPE(ListQuery)

class TestRouteTables : public QObject {
    Q_OBJECT
private:
    // Made before and destroyed after everything in the locator; see init and cleanup.
    std::unique_ptr<TestVault> _vault;
    // Not owned: the locator holds the bloc, so this pointer is good from init until cleanup
    // resets the locator.
    SearchBloc *_search = nullptr;

    // The program's rows plus settings rows made like the administration
    // feature's, on a signed-in router.
    Router *makeRouter(QWidget *window) {
        // Starts from the real table, so the substitute rows sit among the program's other rows
        // and under its real redirect rule.
        std::vector<Route> routes = AppRouter::routes();
        // The rows below stand in for the program's own rows of these paths.
        const QStringList standIns{"/settings", "/settings/taxes", "/settings/company",
                                   "/settings/templates", "/settings/user"};
        // The program's rows of these paths go first; otherwise each of the paths would be in the
        // table twice. A path added to the rows below belongs in the list above too.
        std::erase_if(routes, [&](const Route &route) { return standIns.contains(route.path); });
        routes.push_back(FramedRoute::settingsEntry<TabPage>(
            TestContext::of(locator), settingsTab("/settings"),
            [] { return std::make_unique<QLabel>("general"); }));
        // Unlike the entry row, this one gets the router state and returns a factory. The outer
        // function runs for the navigation, the factory when the page itself is wanted.
        routes.push_back(FramedRoute::settings<TabPage>(
            TestContext::of(locator), settingsTab("/settings/taxes"), [](const RouterState &state) {
                const ListQuery query = ListQuery::read(state);
                // Posted outside the factory, so the search does not depend on the page being
                // built. The refused case of the settings list test relies on this.
                locator.get<SearchBloc>()->add(SearchEvent(query.record()));
                // The query is captured by value because the factory outlives this call's locals.
                return PageFactory([query] {
                    // Puts what was read into the label, with a dash for an absent search:
                    // page=2&query=iva gives "taxes 2 iva", and no query at all gives "taxes 1 -".
                    return std::make_unique<QLabel>(QStringLiteral("taxes %1 %2")
                                                        .arg(query.page)
                                                        .arg(query.query.value_or("-")));
                });
            }));
        // Two rows that differ in nothing but their path, each showing its own path as text, so a
        // test can see which of them was built.
        for (const char *path : {"/settings/company", "/settings/templates"}) {
            routes.push_back(FramedRoute::settings<TabPage>(
                TestContext::of(locator), settingsTab(path),
                [path = QString(path)](const RouterState &) {
                    return PageFactory([path] { return std::make_unique<QLabel>(path); });
                }));
        }
        window->resize(1280, 800);
        // The window is the parent and so deletes the router. Callers keep the window as a local
        // and use the returned pointer no longer than that.
        return new Router(
            std::move(routes), &RouteRedirect::redirect,
            [](const RouterState &) { return std::make_unique<QLabel>("error"); }, window);
    }

private Q_SLOTS:
    void init() {
        // The vault comes first, so that it is there for whatever is registered next. The sign-in
        // keeps the redirect rule from treating the tests as signed out.
        _vault = std::make_unique<TestVault>();
        TestAuthBloc::registerIn(locator)->setAuthenticated(true);
        _search = locator.registerSingleton(std::make_unique<SearchBloc>());
        TestContext::of(locator);
    }
    void cleanup() {
        // The reverse of init: the registered objects go while the vault still exists.
        locator.reset();
        _vault.reset();
    }

    void theListQueryIsRead_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<ListQuery>("read");
        // With nothing to read, the defaults stand: page 1 and no order or search.
        QTest::newRow("nothing") << "" << ListQuery{};
        QTest::newRow("all four") << "page=3&orderBy=ClientName&orderType=desc&query=ana"
                                  << ListQuery{3, "ClientName", "desc", "ana"};
        QTest::newRow("page only") << "page=7" << ListQuery{.page = 7};
        // A bad page falls back to 1 without costing the other keys their values.
        QTest::newRow("page not a number")
            << "page=abc&query=x" << ListQuery{.page = 1, .query = "x"};
        QTest::newRow("page zero") << "page=0" << ListQuery{.page = 1};
        QTest::newRow("page negative") << "page=-2" << ListQuery{.page = 1};
        // The text must be a whole number: 2.5 becomes page 1 and is not cut down to 2.
        QTest::newRow("page with a fraction") << "page=2.5" << ListQuery{.page = 1};
        // An empty search differs from an absent one: query= gives a present, empty string. The
        // row leaves the page out of the expected value because 1 is its default.
        QTest::newRow("empty search kept") << "page=1&query=" << ListQuery{.query = ""};
        // The last word tells one decoding from two: co%2525 becomes co%25 after one pass, and a
        // second pass would make it co%. The encoded ampersand must not split the value either.
        QTest::newRow("decoded once")
            << "query=caf%C3%A9%20%26%20co%2525" << ListQuery{.query = "café & co%25"};
        QTest::newRow("plus stays") << "query=a+b" << ListQuery{.query = "a+b"};
        QTest::newRow("first of repeated") << "page=2&page=5" << ListQuery{.page = 2};
    }
    void theListQueryIsRead() {
        QFETCH(QString, query);
        QFETCH(ListQuery, read);
        // The "nothing" row makes the location "/home/orders?", so it covers a question mark with
        // no query behind it.
        const auto state = RouterState::fromLocation("/home/orders?" + query);
        QCOMPARE(ListQuery::read(state), read);
    }

    void theSearchRecordIsTheInitialOneWithTheQuery() {
        const auto state = RouterState::fromLocation(
            "/home/orders?page=3&orderBy=ClientName&orderType=desc&query=ana");
        const PaginationMetadataModel record = ListQuery::read(state).record();
        // Whole records are compared, so a field that the query should leave alone fails the test
        // if it differs from the default.
        PaginationMetadataModel expected;
        expected.currentPage = 3;
        expected.orderBy = "ClientName";
        expected.orderType = "desc";
        expected.query = "ana";
        QCOMPARE(record, expected);
        // A location without a query has to give exactly the initial record, the one a list starts
        // with.
        QCOMPARE(ListQuery::read(RouterState::fromLocation("/home/clients")).record(),
                 PaginationMetadataModel::initial());
    }

    void theProductQueryIsRead() {
        // Mixes the cases in one location: a list key, a text, a number, a value that is no
        // number, an empty value and, for brand and maxPrice, absent keys.
        const auto state = RouterState::fromLocation(
            "/home/products?page=2&category=Bebidas&minPrice=5&maxStock=abc&unit=");
        const ProductListQuery query = ProductListQuery::read(state);
        // The list part ignores the product keys; here it holds the page and nothing else.
        QCOMPARE(query.list, ListQuery{.page = 2});
        QCOMPARE(query.category, std::optional<QString>("Bebidas"));
        // An empty unit stays present as an empty text, whereas the absent brand is nullopt.
        QCOMPARE(query.unit, std::optional<QString>(""));
        QCOMPARE(query.brand, std::nullopt);
        QCOMPARE(query.minPrice, std::optional<double>(5.0));
        QCOMPARE(query.maxPrice, std::nullopt);
        QCOMPARE(query.maxStock, std::nullopt); // not a number
        const PaginationMetadataModel record = query.record();
        QCOMPARE(record.currentPage, 2);
        QCOMPARE(record.category, std::optional<QString>("Bebidas"));
        QCOMPARE(record.minPrice, std::optional<double>(5.0));
        QCOMPARE(record.maxPrice, std::nullopt);
        // These two have no key in the location, so they must come out with their defaults.
        QCOMPARE(record.warehouseFilter, false);
        QCOMPARE(record.totalPages, 0);
    }

    // What a list page writes into its location comes back unchanged.
    void aWrittenQueryReadsBack_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<PaginationMetadataModel>("metadata");
        const auto initial = PaginationMetadataModel::initial();
        QTest::newRow("plain") << 1 << initial;
        // The page is a column of its own because the writer takes it apart from the metadata.
        QTest::newRow("sorted search")
            << 4 << initial.copyWith({.orderBy = "Name", .orderType = "asc", .query = "pan"});
        // Written unescaped, the ampersand would end the search at "a" and start a second page
        // key, and the hash would cut off the rest as a fragment. The plus and the percent sign
        // must survive as themselves.
        QTest::newRow("text that looks like a query")
            << 2 << initial.copyWith({.query = "a&page=9 + 50% #1 café"});
        // Sets every product filter at once. The fractions, the negative stock and the slash check
        // that the written form loses neither digits, sign nor separators.
        QTest::newRow("product filters") << 3
                                         << initial.copyWith({.category = "Bebidas & jugos",
                                                              .brand = "Tío",
                                                              .family = "A/B",
                                                              .unit = "kg",
                                                              .minPrice = 0.5,
                                                              .maxPrice = 1234.75,
                                                              .minStock = -2,
                                                              .maxStock = 10});
    }
    void aWrittenQueryReadsBack() {
        QFETCH(int, page);
        QFETCH(PaginationMetadataModel, metadata);
        // The parameters are appended straight to the path, so the writer has to supply the
        // question mark itself.
        const QString location =
            "/home/products" + MetadataUtilities::createSearchParameters(page, metadata);
        const PaginationMetadataModel read =
            ProductListQuery::read(RouterState::fromLocation(location)).record();
        // The page argument wins over the metadata's own currentPage: the "sorted search" row has
        // to come back with page 4.
        QCOMPARE(read, metadata.copyWith({.currentPage = page}));
    }

    void aSettingsListRowSearchesAndTestsTheStoredRole_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<bool>("shown");
        QTest::newRow("granted") << QStringList{"/settings/taxes"} << true;
        QTest::newRow("not granted") << QStringList{"/settings/families"} << false;
    }
    void aSettingsListRowSearchesAndTestsTheStoredRole() {
        QFETCH(QStringList, granted);
        QFETCH(bool, shown);
        // Stored before the router exists, so the grants are in place when the row is decided.
        _vault->storeUser("Admin", granted);
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/settings/taxes?page=2&query=iva");
        // Posted, not yet handled: the page shows first.
        QVERIFY(_search->received.isEmpty());
        // The page is nested: the frame is the router's page, the tab page is the frame's content,
        // and the label or NoAccess is the tab page's content.
        auto *frame = qobject_cast<HomePage *>(router->currentPage());
        QVERIFY(frame);
        // The frame names the settings area as a whole, while the tab page below gets the full
        // path of its tab.
        QCOMPARE(frame->current(), QStringLiteral("/settings"));
        // TabPage has no Q_OBJECT macro, so qobject_cast cannot be used for it.
        auto *tabs = dynamic_cast<TabPage *>(frame->content());
        QVERIFY(tabs);
        QCOMPARE(tabs->tab, QStringLiteral("/settings/taxes"));
        if (shown)
            QCOMPARE(labelText(tabs->content), QStringLiteral("taxes 2 iva"));
        else
            QVERIFY(qobject_cast<NoAccess *>(tabs->content));
        // Searched whatever the outcome.
        QTRY_COMPARE(_search->received.size(), 1);
        // Comparing with a changed initial record also shows that the search brings no order or
        // filter of its own.
        QCOMPARE(_search->received.first(),
                 PaginationMetadataModel::initial().copyWith({.currentPage = 2, .query = "iva"}));
    }

    // Before any page header has fetched the current user, the stored grants
    // already decide: a permitted user who opens settings first sees the page.
    void eachSettingsPageFollowsTheStoredGrants_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("shown");
        // Each user holds one settings path beside an ordinary one. The same grants are tried on
        // both pages, so each page is seen once granted and once refused.
        const QStringList company{"/home/orders", "/settings/company"};
        const QStringList templates{"/home/orders", "/settings/templates"};
        QTest::newRow("company granted") << company << "/settings/company" << true;
        QTest::newRow("templates not granted") << company << "/settings/templates" << false;
        QTest::newRow("templates granted") << templates << "/settings/templates" << true;
        QTest::newRow("company not granted") << templates << "/settings/company" << false;
    }
    void eachSettingsPageFollowsTheStoredGrants() {
        QFETCH(QStringList, granted);
        QFETCH(QString, path);
        QFETCH(bool, shown);
        _vault->storeUser("Cashier", granted);
        QWidget window;
        Router *router = makeRouter(&window);
        router->go(path);
        // The frame and the tabs are expected in both outcomes; a refusal changes nothing but the
        // content inside the tab.
        auto *frame = qobject_cast<HomePage *>(router->currentPage());
        QVERIFY(frame);
        auto *tabs = dynamic_cast<TabPage *>(frame->content());
        QVERIFY(tabs);
        if (shown)
            QCOMPARE(labelText(tabs->content), path);
        else
            QVERIFY(qobject_cast<NoAccess *>(tabs->content));
    }

    void generalSettingsWhenRefusedFillTheWindowWithNoAccess_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<bool>("shown");
        QTest::newRow("granted") << "Admin" << QStringList{"/settings"} << true;
        QTest::newRow("not granted") << "Admin" << QStringList{"/settings/taxes"} << false;
        // The path is granted here, yet without a role the page is still refused: the grant alone
        // is not enough.
        QTest::newRow("no stored role") << "" << QStringList{"/settings"} << false;
    }
    void generalSettingsWhenRefusedFillTheWindowWithNoAccess() {
        QFETCH(QString, role);
        QFETCH(QStringList, granted);
        QFETCH(bool, shown);
        // Writes the grants with no role entry at all, a state that is different from storing a
        // user whose role is empty.
        if (role.isEmpty())
            _vault->putUserInformation(QVariantMap{{QStringLiteral("roleRoutes"), granted}});
        else
            _vault->storeUser(role, granted);
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/settings");
        // Here the refusal is the router's page itself, without frame or tabs, unlike the other
        // settings rows, which keep both around NoAccess.
        if (!shown) {
            QVERIFY(qobject_cast<NoAccess *>(router->currentPage()));
            return;
        }
        auto *frame = qobject_cast<HomePage *>(router->currentPage());
        QVERIFY(frame);
        QCOMPARE(frame->current(), QStringLiteral("/settings"));
        auto *tabs = dynamic_cast<TabPage *>(frame->content());
        QVERIFY(tabs);
        QCOMPARE(tabs->tab, QStringLiteral("/settings"));
        QCOMPARE(labelText(tabs->content), QStringLiteral("general"));
    }
};

QTEST_MAIN(TestRouteTables)
#include "tst_route_tables.moc"
