#include "app/app_router.h"
#include "app/features.h"
#include "app/route_redirect.h"
#include "app/set_up_locators.h"
#include "contract/roles/app_route_model.h"
#include "domain/account/auth_bloc.h"
#include "domain/catalog/families_bloc.h"
#include "domain/catalog/prices_range_bloc.h"
#include "domain/catalog/products_bloc.h"
#include "domain/catalog/taxes_bloc.h"
#include "domain/catalog/warehouses_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/shared/app_context.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/templates/settings_templates_bloc.h"
#include "domain/till/cash_drawer.h"
#include "domain/till/customer_display_feed.h"
#include "platform/registry/locator.h"
#include "records/account/user_model.h"
#include "records/roles/role_modules.h"
#include "records/shared/permissions/feature_pages.h"
#include "server/network/network_access.h"
#include "server/vault/database_service.h"
#include "ui/account/account_feature.h"
#include "ui/catalog/catalog_feature.h"
#include "ui/clients/clients_feature.h"
#include "ui/company/company_feature.h"
#include "ui/credit_notes/credit_notes_feature.h"
#include "ui/drawer/drawer_feature.h"
#include "ui/invoices/invoices_feature.h"
#include "ui/kitchen/kitchen_feature.h"
#include "ui/orders/orders_feature.h"
#include "ui/parameters/parameters_feature.h"
#include "ui/roles/roles_feature.h"
#include "ui/sellers/sellers_feature.h"
#include "ui/settings/settings_feature.h"
#include "ui/settings/settings_page.h"
#include "ui/shared/navigation/router.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"
#include "ui/shell/home_page.h"
#include "ui/shell/navigation_rail.h"
#include "ui/shell/shell_feature.h"
#include "ui/statistics/statistics_feature.h"
#include "ui/templates/templates_feature.h"
#include "ui/users/users_feature.h"

#include "test_auth_bloc.h"
#include "test_context.h"
#include "test_vault.h"

#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QToolButton>

namespace {
using Registration = void (*)(FeatureRegistry &);

QStringList paths(const std::vector<Route> &routes) {
    QStringList list;
    for (const Route &route : routes)
        list << route.path;
    return list;
}

bool isAreaPath(const QString &path) {
    return path == "/home" || path.startsWith("/home/") || path.startsWith("/settings");
}

QStringList texts(const QList<QToolButton *> &buttons) {
    QStringList list;
    for (const QToolButton *button : buttons)
        list << (button->text().isEmpty() ? button->toolTip() : button->text());
    return list;
}

// A feature of the test's own: a settings tab with its actions, placed between
// the sellers' and the parameters' tabs, and a home page after the kitchen.
const FeaturePage brandsTab{.path = "/settings/brands",
                            .area = PageArea::settings,
                            .order = 45,
                            .label = "Brands",
                            .module = "brands",
                            .actions = {"Action/brands/create", "Action/brands/delete"}};
const FeaturePage stockPage{
    .path = "/home/stock", .order = 95, .label = "Stock", .icon = "inbox_trays"};

void registerBrands(FeatureRegistry &features) {
    const AppContext &context = features.context();
    const auto label = [](const QString &text) {
        return [text](const RouterState &) {
            return PageFactory([text] { return std::make_unique<QLabel>(text); });
        };
    };
    features.addPage(brandsTab,
                     FramedRoute::settings<SettingsPage>(context, brandsTab, label("brands")));
    features.addPage(stockPage, FramedRoute::home(context, stockPage, label("stock")));
}

Route plainRow(const QString &path) {
    return Route::page(path, [](const RouterState &) { return std::make_unique<QLabel>(); });
}

using Declaration = std::function<void(FeatureRegistry &)>;
} // namespace

Q_DECLARE_METATYPE(Registration)
Q_DECLARE_METATYPE(Declaration)

// Each feature registers its pages' rows and its session's state holders, and
// the registry keeps the run's instances and makes a session's anew.
class TestFeatures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() {
        // A page header's fetch of the current user may still be waiting for
        // the server: it ends here, while the registry it reports to is there.
        NetworkAccess::endPendingCalls();
        locator.reset();
    }

    void theRunsInstancesAreKeptAndTheFeaturesHoldersPerSession() {
        setUpLocators();
        for (const std::type_index type : locator.registrationOrder()) {
            const bool runWide = type == typeid(AuthBloc) || type == typeid(UIBloc) ||
                                 type == typeid(DatabaseService) || type == typeid(AppContext) ||
                                 type == typeid(FeaturePages) || type == typeid(FeatureRegistry) ||
                                 type == typeid(CashDrawer) || type == typeid(CustomerDisplayFeed);
            QVERIFY2(locator.isPerSession(type) != runWide, type.name());
        }
        QVERIFY(locator.isRegistered<AuthBloc>());
        QVERIFY(locator.isRegistered<UIBloc>());
        QVERIFY(locator.isRegistered<DatabaseService>());
        // Filling the registry posts nothing: the root view starts the sign-in.
        QCOMPARE(locator.get<AuthBloc>()->state()->isAuthenticated, false);
        QCOMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
    }

    void eachFeatureRegisters_data() {
        QTest::addColumn<Registration>("registration");
        QTest::addColumn<bool>("hasRows");
        QTest::addColumn<bool>("hasHolders");
        QTest::newRow("account") << Registration(registerAccount) << true << false;
        QTest::newRow("statistics") << Registration(registerStatistics) << true << true;
        QTest::newRow("shell") << Registration(registerShell) << true << false;
        QTest::newRow("company") << Registration(registerCompany) << true << true;
        QTest::newRow("parameters") << Registration(registerParameters) << true << true;
        QTest::newRow("users") << Registration(registerUsers) << true << true;
        QTest::newRow("roles") << Registration(registerRoles) << true << true;
        QTest::newRow("catalog") << Registration(registerCatalog) << true << true;
        QTest::newRow("clients") << Registration(registerClients) << true << true;
        QTest::newRow("sellers") << Registration(registerSellers) << true << true;
        QTest::newRow("settings") << Registration(registerSettings) << true << false;
        QTest::newRow("orders") << Registration(registerOrders) << true << true;
        QTest::newRow("kitchen") << Registration(registerKitchen) << true << true;
        QTest::newRow("invoices") << Registration(registerInvoices) << true << true;
        QTest::newRow("credit notes") << Registration(registerCreditNotes) << true << true;
        QTest::newRow("drawer") << Registration(registerDrawer) << true << true;
        QTest::newRow("templates") << Registration(registerTemplates) << true << true;
    }
    void eachFeatureRegisters() {
        QFETCH(Registration, registration);
        QFETCH(bool, hasRows);
        QFETCH(bool, hasHolders);
        TestContext::of(locator);
        Locator registry;
        FeatureRegistry features(TestContext::of(locator), &registry);
        registration(features);
        QCOMPARE(!features.routes().empty(), hasRows);
        QCOMPARE(registry.count() > 0, hasHolders);

        // The rows it adds are the router's, each with a page or a redirect, and
        // the sign-in rule knows each: the account pages are open to the signed
        // out, the pages of the home and settings areas only to the signed in
        // and the roles granted them.
        const QStringList programRows = paths(AppRouter::routes());
        for (const Route &route : features.routes()) {
            QVERIFY2(programRows.count(route.path) == 1, qPrintable(route.path));
            QVERIFY2(bool(route.builder) != bool(route.redirect), qPrintable(route.path));
            if (isAreaPath(route.path)) {
                QVERIFY2(RouteRedirect::protectedRoutes().contains(route.path),
                         qPrintable(route.path));
                if (route.path != "/home")
                    QVERIFY2(TestContext::of(locator).pages.permissions().contains(route.path),
                             qPrintable(route.path));
            }
        }

        // Its holders belong to a signed-in session.
        for (const std::type_index type : registry.registrationOrder())
            QVERIFY2(registry.isPerSession(type), type.name());
    }

    // A session's holder is made at its first use and is the same until the
    // session ends; the next session gets a new one. The ended one stays until
    // the session after, for the pages still fading out.
    void aSessionsHoldersAreMadeAnewAfterItEnds() {
        Locator registry;
        FeatureRegistry features(TestContext::of(locator), &registry);
        registerClients(features);
        const QPointer<ClientsBloc> first = registry.get<ClientsBloc>();
        QCOMPARE(registry.get<ClientsBloc>(), first.data());
        registry.endSession();
        const QPointer<ClientsBloc> second = registry.get<ClientsBloc>();
        QVERIFY(second != first);
        QVERIFY(!first.isNull());
        registry.endSession();
        QVERIFY(first.isNull());
        QVERIFY(!second.isNull());
        QVERIFY(registry.get<ClientsBloc>() != second);
    }

    // The catalogue's holders: the products page's, the chips' and filter's
    // families, the price ranges that a price import searches again, and the
    // full tax and warehouse lists; its rows: the products and price-range
    // pages and the families, taxes and warehouses tabs.
    void theCatalogRegistersItsHolders() {
        Locator registry;
        FeatureRegistry features(TestContext::of(locator), &registry);
        registerCatalog(features);
        QVERIFY(registry.isRegistered<ProductsBloc>());
        QVERIFY(registry.isRegistered<PricesRangeBloc>());
        QVERIFY(registry.isRegistered<FamiliesBloc>());
        QVERIFY(registry.isRegistered<TaxesBloc>());
        QVERIFY(registry.isRegistered<WarehousesBloc>());
        QCOMPARE(paths(features.routes()),
                 (QStringList{"/home/products", "/home/pricesrange", "/settings/families",
                              "/settings/taxes", "/settings/warehouses"}));
    }

    // The templates tab and its holder.
    void theTemplatesRegisterTheirTab() {
        Locator registry;
        FeatureRegistry features(TestContext::of(locator), &registry);
        registerTemplates(features);
        QVERIFY(registry.isRegistered<SettingsTemplatesBloc>());
        QCOMPARE(paths(features.routes()), QStringList{"/settings/templates"});
    }

    // A feature declares its page once, and the page is in every list derived
    // from the declarations: the router's rows, the sign-in rule, the
    // permission list the vault keeps, the roles editor's modules, the rail and
    // the settings tabs, in the place its order gives it.
    void aDeclaredPageReachesEveryList() {
        TestVault vault;
        TestAuthBloc::registerIn(locator)->setAuthenticated(true);
        const AppContext &context = TestContext::of(locator, registerBrands);
        const FeaturePages &pages = context.pages;

        const QStringList rows = paths(AppRouter::routes());
        QVERIFY(rows.contains("/settings/brands"));
        QVERIFY(rows.contains("/home/stock"));
        QVERIFY(RouteRedirect::protectedRoutes().contains("/settings/brands"));
        QCOMPARE(RouteRedirect::target("/home/stock", false), std::optional<QString>("/login"));

        const QStringList settings = pages.paths(PageArea::settings);
        QCOMPARE(settings.indexOf("/settings/brands"), settings.indexOf("/settings/sellers") + 1);
        QCOMPARE(pages.paths(PageArea::home).last(), QStringLiteral("/home/stock"));
        const QStringList keys = pages.actionKeys();
        QCOMPARE(keys.indexOf("Action/brands/create"), keys.indexOf("Action/sellers/delete") + 1);
        QCOMPARE(keys.indexOf("Action/brands/delete"),
                 keys.indexOf("Action/parameters/create") - 1);
        QCOMPARE(pages.permissions().size(), 75 + 4);

        // The vault keeps the new grants; the roles editor offers the tab's
        // actions to a role that holds the tab.
        const QStringList granted{"Action/brands/delete", "/settings/brands", "/home/stock",
                                  "/settings/sellers"};
        context.vault.setUserInformation(UserModel{}, "Admin", granted, pages);
        QCOMPARE(context.vault.getUserInformation().value("roleRoutes").toStringList(),
                 (QStringList{"/home/stock", "/settings/sellers", "/settings/brands",
                              "Action/brands/delete"}));
        QVERIFY(pages.moduleWords().contains("brands"));
        QList<AppRouteModel> every;
        for (const QString &permission : pages.permissions())
            every.append(AppRouteModel{0, permission});
        QStringList offered;
        for (const AppRouteModel &route : RoleModules::offeredActions(
                 pages.moduleWords(), {AppRouteModel{1, "/settings/brands"}}, every))
            offered << route.route;
        QCOMPARE(offered, (QStringList{"Action/brands/create", "Action/brands/delete"}));

        // The frames: the rail's new entry, the tab in its place and marked.
        QWidget window;
        auto *router = new Router(AppRouter::routes(), &RouteRedirect::redirect,
                                  FramedRoute::errorPage(context), &window);
        router->go("/home/stock");
        auto *frame = qobject_cast<HomePage *>(router->currentPage());
        QVERIFY(frame);
        QCOMPARE(texts(frame->rail()->entryButtons()), QStringList{"Stock"});
        QVERIFY(frame->rail()->entryButtons().first()->property("selected").toBool());
        QCOMPARE(qobject_cast<QLabel *>(frame->content())->text(), QStringLiteral("stock"));
        QCOMPARE(frame->rail()->settingsTarget(), QStringLiteral("/settings/sellers"));
        router->go("/settings/brands");
        auto *tabs = router->currentPage()->findChild<SettingsPage *>();
        QVERIFY(tabs);
        QCOMPARE(texts(tabs->tabs()), (QStringList{"Sellers", "Brands"}));
        QVERIFY(tabs->tabs().last()->property("selected").toBool());
        QCOMPARE(qobject_cast<QLabel *>(tabs->content())->text(), QStringLiteral("brands"));
    }

    // A declaration that would make two lists disagree is refused when it is
    // registered, and leaves the registry as it was.
    void conflictingDeclarationsAreRefused_data() {
        QTest::addColumn<Declaration>("declare");
        const auto page = [](FeaturePage declared) {
            return Declaration([declared](FeatureRegistry &features) {
                features.addPage(declared, plainRow(declared.path));
            });
        };
        QTest::newRow("a path declared twice")
            << page({.path = "/settings/sellers", .area = PageArea::settings, .order = 45});
        QTest::newRow("a path declared again in another area")
            << page({.path = "/settings/sellers", .order = 95});
        QTest::newRow("a tab at a taken place")
            << page({.path = "/settings/brands", .area = PageArea::settings, .order = 40});
        QTest::newRow("a rail entry at a taken place")
            << page({.path = "/home/stock", .order = 50});
        QTest::newRow("a document page at a taken place")
            << page(FeaturePage::document("/home/stock/create", 10, "/home/stock"));
        QTest::newRow("an action key declared twice")
            << page({.path = "/settings/brands",
                     .area = PageArea::settings,
                     .order = 45,
                     .actions = {"Action/brands/create", "Action/sellers/edit"}});
        QTest::newRow("an action key twice in one page")
            << page({.path = "/settings/brands",
                     .area = PageArea::settings,
                     .order = 45,
                     .actions = {"Action/brands/create", "Action/brands/create"}});
        QTest::newRow("a row that is not the page's") << Declaration([](FeatureRegistry &features) {
            features.addPage({.path = "/settings/brands", .area = PageArea::settings, .order = 45},
                             plainRow("/settings/brand"));
        });
        QTest::newRow("a plain row at a page's path") << Declaration(
            [](FeatureRegistry &features) { features.addRoutes({plainRow("/home/orders")}); });
        QTest::newRow("a page at a plain row's path") << page({.path = "/login", .order = 95});
        QTest::newRow("two rows at one path") << Declaration([](FeatureRegistry &features) {
            features.addSignedOutRoutes({plainRow("/welcome"), plainRow("/welcome")});
        });
    }
    void conflictingDeclarationsAreRefused() {
        QFETCH(Declaration, declare);
        FeatureRegistry features(TestContext::of(locator));
        registerFeatures(features);
        const QStringList rows = paths(features.routes());
        const QStringList permissions = features.pages().permissions();
        const QStringList signedOut = features.signedOutPaths();
        QVERIFY_THROWS_EXCEPTION(FeatureConflict, declare(features));
        QCOMPARE(paths(features.routes()), rows);
        QCOMPARE(features.pages().permissions(), permissions);
        QCOMPARE(features.signedOutPaths(), signedOut);
    }

    // A feature names the other features' holders its rows use: the program's
    // are all registered by some feature, a handle reads the current session's
    // instance, and a program where none registers a used holder is refused.
    void aUsedHolderIsOneAFeatureRegisters() {
        struct Unregistered {};
        Locator registry;
        FeatureRegistry features(TestContext::of(locator), &registry);
        registerFeatures(features);
        const SessionHolder<ClientsBloc> clients = features.uses<ClientsBloc>();
        const ClientsBloc *first = clients.get();
        QCOMPARE(first, registry.get<ClientsBloc>());
        registry.endSession();
        QVERIFY(clients.get() != first);
        QCOMPARE(clients.get(), registry.get<ClientsBloc>());

        const SessionHolder<Unregistered> missing = features.uses<Unregistered>();
        QVERIFY(!missing.registered());
        QVERIFY_THROWS_EXCEPTION(FeatureConflict, features.checkUses());
        features.addPerSession<Unregistered>();
        features.checkUses();
        QVERIFY(missing.registered());
    }

    // The router's rows are the features' rows, each path once.
    void theRouterHasEveryFeaturesRowsOnce() {
        TestContext::of(locator);
        const QStringList rows = paths(AppRouter::routes());
        QCOMPARE(QSet<QString>(rows.cbegin(), rows.cend()).size(), rows.size());
        for (const char *path :
             {"/login", "/", "/error", "/home", "/home/clients", "/home/orders/edit",
              "/home/products", "/settings/sellers", "/settings/user", "/settings/company",
              "/settings/rolespermissions", "/settings/usersroles", "/settings/usersactivation",
              "/settings/usersupdate"})
            QVERIFY2(rows.contains(path), path);
    }
};

QTEST_MAIN(TestFeatures)
#include "tst_features.moc"
