#include "app/app_router.h"
#include "app/route_redirect.h"
#include "app/set_up_locators.h"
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
#include "platform/registry/locator.h"
#include "server/vault/database_service.h"
#include "server/vault/route_permission.h"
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
#include "ui/shell/feature_registry.h"
#include "ui/shell/shell_feature.h"
#include "ui/statistics/statistics_feature.h"
#include "ui/templates/templates_feature.h"
#include "ui/users/users_feature.h"

#include "test_context.h"

#include <QPointer>
#include <QSet>
#include <QTest>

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
} // namespace

Q_DECLARE_METATYPE(Registration)

// Each feature registers its pages' rows and its session's state holders, and
// the registry keeps the run's instances and makes a session's anew.
class TestFeatures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { locator.reset(); }

    void theRunsInstancesAreKeptAndTheFeaturesHoldersPerSession() {
        setUpLocators();
        for (const std::type_index type : locator.registrationOrder()) {
            const bool runWide = type == typeid(AuthBloc) || type == typeid(UIBloc) ||
                                 type == typeid(DatabaseService) || type == typeid(AppContext);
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
                    QVERIFY2(RoutePermission::knownPermissions().contains(route.path),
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
