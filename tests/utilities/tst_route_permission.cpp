#include "utilities/constants/app_routes.h"
#include "utilities/user_roles/route_permission.h"

#include "test_vault.h"

#include <QTest>

class TestRoutePermission : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestVault> _vault;

private Q_SLOTS:
    void init() { _vault = std::make_unique<TestVault>(); }
    void cleanup() { _vault.reset(); }

    void fixedListHasItsGroupsInOrder() {
        const QStringList &all = RoutePermission::knownPermissions();
        QCOMPARE(all.size(), 73);
        QCOMPARE(RoutePermission::homeRoutes().size(), 9);
        QCOMPARE(RoutePermission::documentRoutes().size(), 7);
        QCOMPARE(RoutePermission::settingsRoutes().size(), 13);
        QCOMPARE(RoutePermission::actionKeys().size(), 44);
        QCOMPARE(all.mid(0, 9), RoutePermission::homeRoutes());
        QCOMPARE(all.mid(9, 7), RoutePermission::documentRoutes());
        QCOMPARE(all.mid(16, 13), RoutePermission::settingsRoutes());
        QCOMPARE(all.mid(29), RoutePermission::actionKeys());
        QCOMPARE(QSet<QString>(all.cbegin(), all.cend()).size(), 73);
    }

    void fixedListTexts() {
        QCOMPARE(RoutePermission::homeRoutes(),
                 (QStringList{"/home/dashboard", "/home/clients", "/home/products",
                              "/home/pricesrange", "/home/orders", "/home/invoices",
                              "/home/creditnotes", "/home/drawerbalance", "/home/chefview"}));
        QCOMPARE(RoutePermission::documentRoutes(),
                 (QStringList{"/home/orders/create", "/home/orders/edit", "/home/orders/view",
                              "/home/invoices/create", "/home/invoices/view",
                              "/home/creditnotes/create", "/home/creditnotes/view"}));
        QCOMPARE(RoutePermission::settingsRoutes(),
                 (QStringList{"/settings", "/settings/families", "/settings/taxes",
                              "/settings/sellers", "/settings/parameters", "/settings/warehouses",
                              "/settings/user", "/settings/company", "/settings/templates",
                              "/settings/rolespermissions", "/settings/usersroles",
                              "/settings/usersactivation", "/settings/usersupdate"}));
        const QStringList actions{"Action/dashboard/userFilter",
                                  "Action/clients/create",
                                  "Action/clients/edit",
                                  "Action/clients/view",
                                  "Action/clients/delete",
                                  "Action/clients/order",
                                  "Action/clients/invoice",
                                  "Action/products/create",
                                  "Action/products/filter",
                                  "Action/products/edit",
                                  "Action/products/view",
                                  "Action/products/delete",
                                  "Action/products/order",
                                  "Action/products/invoice",
                                  "Action/orders/delete",
                                  "Action/invoices/cancel",
                                  "Action/creditnotes/cancel",
                                  "Action/drawerbalance/userFilter",
                                  "Action/drawerbalance/documentFilter",
                                  "Action/drawerbalance/pdfExport",
                                  "Action/drawerbalance/excelExport",
                                  "Action/families/create",
                                  "Action/families/edit",
                                  "Action/families/delete",
                                  "Action/families/productTaxes",
                                  "Action/taxes/create",
                                  "Action/taxes/edit",
                                  "Action/taxes/delete",
                                  "Action/sellers/create",
                                  "Action/sellers/edit",
                                  "Action/sellers/delete",
                                  "Action/parameters/create",
                                  "Action/parameters/edit",
                                  "Action/parameters/delete",
                                  "Action/warehouses/create",
                                  "Action/warehouses/edit",
                                  "Action/warehouses/delete",
                                  "Action/templates/create",
                                  "Action/templates/view",
                                  "Action/templates/delete",
                                  "Action/roles/create",
                                  "Action/roles/edit",
                                  "Action/roles/delete",
                                  "Action/rolesUsers/edit"};
        QCOMPARE(RoutePermission::actionKeys(), actions);
    }

    void appRoutesNumberTheRailAndTheTabs() {
        QCOMPARE(AppRoutes::homeEnumToRoute().size(), 9);
        QCOMPARE(AppRoutes::homeEnumToRoute().value(0), QStringLiteral("/home/dashboard"));
        QCOMPARE(AppRoutes::homeEnumToRoute().value(3), QStringLiteral("/home/pricesrange"));
        QCOMPARE(AppRoutes::homeEnumToRoute().value(8), QStringLiteral("/home/chefview"));
        QCOMPARE(AppRoutes::settingsEnumToRoute().size(), 13);
        QCOMPARE(AppRoutes::settingsEnumToRoute().value(0), QStringLiteral("/settings"));
        QCOMPARE(AppRoutes::settingsEnumToRoute().value(9),
                 QStringLiteral("/settings/rolespermissions"));
        QCOMPARE(AppRoutes::settingsEnumToRoute().value(12),
                 QStringLiteral("/settings/usersupdate"));
    }

    void filterGranted_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("server order becomes the fixed order")
            << QStringList{"Action/orders/delete", "/settings", "/home/orders", "/home/clients"}
            << QStringList{"/home/clients", "/home/orders", "/settings", "Action/orders/delete"};
        QTest::newRow("unknown texts are dropped")
            << QStringList{"/home/second", "/home/orders", "Action/orders/print", "/HOME/CLIENTS"}
            << QStringList{"/home/orders"};
        QTest::newRow("duplicates are kept once")
            << QStringList{"/home/orders", "/home/orders", "Action/clients/edit",
                           "Action/clients/edit"}
            << QStringList{"/home/orders", "Action/clients/edit"};
        QTest::newRow("nothing granted") << QStringList{} << QStringList{};
        QTest::newRow("everything granted")
            << RoutePermission::knownPermissions() << RoutePermission::knownPermissions();
    }

    void filterGranted() {
        QFETCH(QStringList, granted);
        QFETCH(QStringList, kept);
        QCOMPARE(RoutePermission::filterGranted(granted), kept);
    }

    void routeCheck_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("granted, same role") << "Cashier"
                                            << "/home/orders" << true;
        QTest::newRow("not granted") << "Cashier"
                                     << "/settings" << false;
        QTest::newRow("another role") << "Admin"
                                      << "/home/orders" << false;
        QTest::newRow("role differs in case") << "cashier"
                                              << "/home/orders" << false;
        QTest::newRow("route differs in case") << "Cashier"
                                               << "/home/Orders" << false;
        QTest::newRow("empty role of a user not fetched yet") << ""
                                                              << "/home/orders" << false;
    }

    void routeCheck() {
        QFETCH(QString, role);
        QFETCH(QString, route);
        QFETCH(bool, allowed);
        _vault->storeUser(QStringLiteral("Cashier"),
                          {QStringLiteral("/home/orders"), QStringLiteral("Action/orders/delete")});
        QCOMPARE(RoutePermission().checkRoutePermission(role, route), allowed);
    }

    void actionCheckIgnoresTheRole_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("granted action") << "Action/orders/delete" << true;
        QTest::newRow("a route serves as an action key") << "/home/orders" << true;
        QTest::newRow("one letter in another case") << "Action/Orders/delete" << false;
        QTest::newRow("not granted") << "Action/clients/create" << false;
        QTest::newRow("empty") << "" << false;
    }

    void actionCheckIgnoresTheRole() {
        QFETCH(QString, key);
        QFETCH(bool, allowed);
        _vault->storeUser(QStringLiteral("Cashier"),
                          {QStringLiteral("/home/orders"), QStringLiteral("Action/orders/delete")});
        QCOMPARE(RoutePermission().checkActionPermission(key), allowed);
    }

    void emptyGrantsAllowNothing() {
        _vault->storeUser(QStringLiteral("Cashier"), {});
        for (const QString &permission : RoutePermission::knownPermissions()) {
            QVERIFY(!RoutePermission().checkRoutePermission(QStringLiteral("Cashier"), permission));
            QVERIFY(!RoutePermission().checkActionPermission(permission));
        }
    }

    void noStoredUserAllowsNothing() {
        QVERIFY(!RoutePermission().checkRoutePermission(QString(), QStringLiteral("/home/orders")));
        QVERIFY(!RoutePermission().checkActionPermission(QStringLiteral("/home/orders")));
    }

    void checksReadTheVaultEachTime() {
        _vault->storeUser(QStringLiteral("Cashier"), {QStringLiteral("/home/orders")});
        const RoutePermission permission;
        QVERIFY(permission.checkActionPermission(QStringLiteral("/home/orders")));
        _vault->storeUser(QStringLiteral("Cashier"), {QStringLiteral("/home/clients")});
        QVERIFY(!permission.checkActionPermission(QStringLiteral("/home/orders")));
        QVERIFY(permission.checkRoutePermission(QStringLiteral("Cashier"),
                                                QStringLiteral("/home/clients")));
    }
};

QTEST_GUILESS_MAIN(TestRoutePermission)
#include "tst_route_permission.moc"
