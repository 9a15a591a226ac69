/*
 * Checks the program's fixed list of permissions and the decisions made from it. Permissions are
 * plain texts, either page paths or action keys, and FeaturePages gathers them from what the
 * features declare. The first tests pin that list: its groups, order, texts, names, labels and
 * module words. The later ones cover filtering a user's grants, choosing the landing page, and
 * RoutePermission's checks, which read the user stored in the vault. Tests of those checks store a
 * user first, unless they cover the case of no user.
 */
#include "records/catalog/catalog_permissions.h"
#include "records/clients/clients_permissions.h"
#include "records/company/company_permissions.h"
#include "records/credit_notes/credit_notes_permissions.h"
#include "records/drawer/drawer_permissions.h"
#include "records/invoices/invoices_permissions.h"
#include "records/kitchen/kitchen_permissions.h"
#include "records/orders/orders_permissions.h"
#include "records/parameters/parameters_permissions.h"
#include "records/roles/roles_permissions.h"
#include "records/sellers/sellers_permissions.h"
#include "records/shared/permissions/route_paths.h"
#include "records/statistics/statistics_permissions.h"
#include "records/templates/templates_permissions.h"
#include "records/till/till_permissions.h"
#include "records/users/users_permissions.h"
#include "server/vault/database_service.h"
#include "server/vault/route_permission.h"

#include "test_context.h"
#include "test_vault.h"

#include <QTest>

namespace {
// Pairs a permission's text with the spelling of its constant, so that a failing row can be
// reported by the constant's name.
struct Named {
    const char *name;
    QString text;
};
// This has to be a macro, because only the preprocessor can turn the argument's spelling into a
// string: NAMED(RoutePaths::orders) gives the name "RoutePaths::orders" and the value of that
// constant.
#define NAMED(constant)                                                                            \
    Named {                                                                                        \
#constant, constant                                                                        \
    }
// Every named permission, by its name.
const QList<Named> &namedPermissions() {
    // Built once, on the first call, and shared by reference afterwards. The order matters:
    // everyPermissionHasAName compares this list item by item with the declared one, so a new
    // constant must be added at the same position as in the features' list, within the home pages,
    // document pages, settings pages or action keys.
    static const QList<Named> all{
        NAMED(RoutePaths::dashboard),
        NAMED(RoutePaths::clients),
        NAMED(RoutePaths::products),
        NAMED(RoutePaths::pricesRange),
        NAMED(RoutePaths::orders),
        NAMED(RoutePaths::invoices),
        NAMED(RoutePaths::creditNotes),
        NAMED(RoutePaths::drawerBalance),
        NAMED(RoutePaths::chefView),
        NAMED(RoutePaths::createOrder),
        NAMED(RoutePaths::editOrder),
        NAMED(RoutePaths::viewOrder),
        NAMED(RoutePaths::createInvoice),
        NAMED(RoutePaths::viewInvoice),
        NAMED(RoutePaths::createCreditNote),
        NAMED(RoutePaths::viewCreditNote),
        NAMED(RoutePaths::settings),
        NAMED(RoutePaths::families),
        NAMED(RoutePaths::taxes),
        NAMED(RoutePaths::sellers),
        NAMED(RoutePaths::parameters),
        NAMED(RoutePaths::warehouses),
        NAMED(RoutePaths::user),
        NAMED(RoutePaths::company),
        NAMED(RoutePaths::templates),
        NAMED(RoutePaths::rolesPermissions),
        NAMED(RoutePaths::usersRoles),
        NAMED(RoutePaths::usersActivation),
        NAMED(RoutePaths::usersUpdate),
        NAMED(RoutePaths::tillSettings),
        NAMED(ActionKeys::Dashboard::userFilter),
        NAMED(ActionKeys::Clients::create),
        NAMED(ActionKeys::Clients::edit),
        NAMED(ActionKeys::Clients::view),
        NAMED(ActionKeys::Clients::delete_),
        NAMED(ActionKeys::Clients::order),
        NAMED(ActionKeys::Clients::invoice),
        NAMED(ActionKeys::Products::create),
        NAMED(ActionKeys::Products::filter),
        NAMED(ActionKeys::Products::edit),
        NAMED(ActionKeys::Products::view),
        NAMED(ActionKeys::Products::delete_),
        NAMED(ActionKeys::Products::order),
        NAMED(ActionKeys::Products::invoice),
        NAMED(ActionKeys::Orders::delete_),
        NAMED(ActionKeys::Invoices::cancel),
        NAMED(ActionKeys::CreditNotes::cancel),
        NAMED(ActionKeys::DrawerBalance::userFilter),
        NAMED(ActionKeys::DrawerBalance::documentFilter),
        NAMED(ActionKeys::DrawerBalance::pdfExport),
        NAMED(ActionKeys::DrawerBalance::excelExport),
        NAMED(ActionKeys::DrawerBalance::openDrawer),
        NAMED(ActionKeys::Families::create),
        NAMED(ActionKeys::Families::edit),
        NAMED(ActionKeys::Families::delete_),
        NAMED(ActionKeys::Families::productTaxes),
        NAMED(ActionKeys::Taxes::create),
        NAMED(ActionKeys::Taxes::edit),
        NAMED(ActionKeys::Taxes::delete_),
        NAMED(ActionKeys::Sellers::create),
        NAMED(ActionKeys::Sellers::edit),
        NAMED(ActionKeys::Sellers::delete_),
        NAMED(ActionKeys::Parameters::create),
        NAMED(ActionKeys::Parameters::edit),
        NAMED(ActionKeys::Parameters::delete_),
        NAMED(ActionKeys::Warehouses::create),
        NAMED(ActionKeys::Warehouses::edit),
        NAMED(ActionKeys::Warehouses::delete_),
        NAMED(ActionKeys::Templates::create),
        NAMED(ActionKeys::Templates::view),
        NAMED(ActionKeys::Templates::delete_),
        NAMED(ActionKeys::Roles::create),
        NAMED(ActionKeys::Roles::edit),
        NAMED(ActionKeys::Roles::delete_),
        NAMED(ActionKeys::RolesUsers::edit),
    };
    return all;
}
#undef NAMED
} // namespace

class TestRoutePermission : public QObject {
    Q_OBJECT
private:
    // Replaced for each run of a test, so a user stored by one row is not carried over to the next
    // through this object.
    std::unique_ptr<TestVault> _vault;
    // Created once with the test object and kept through all tests, unlike the test vault. The
    // checks are built on this one, while the users are stored through _vault.
    DatabaseService _programVault;
    // What the program's features declare.
    const FeaturePages _pages = TestContext::programPages();

    // The checks over the program's vault, which the test vault stands in for.
    RoutePermission grants() const { return RoutePermission(_programVault); }

private Q_SLOTS:
    // Qt Test calls init() before each test function and again before each of its data rows, and
    // cleanup() after each, so the tests do not depend on the order they run in.
    void init() { _vault = std::make_unique<TestVault>(); }
    void cleanup() { _vault.reset(); }

    void fixedListHasItsGroupsInOrder() {
        // The full list is the four groups joined: 9 home pages at 0 to 8, 7 document pages at 9
        // to 15, 14 settings pages at 16 to 29, and 45 action keys from 30 to 74. Adding a
        // permission means changing its group's size, the total and the offsets of the groups
        // behind it.
        const QStringList all = _pages.permissions();
        QCOMPARE(all.size(), 75);
        QCOMPARE(_pages.paths(PageArea::home).size(), 9);
        QCOMPARE(_pages.paths(PageArea::document).size(), 7);
        QCOMPARE(_pages.paths(PageArea::settings).size(), 14);
        QCOMPARE(_pages.actionKeys().size(), 45);
        QCOMPARE(all.mid(0, 9), _pages.paths(PageArea::home));
        QCOMPARE(all.mid(9, 7), _pages.paths(PageArea::document));
        QCOMPARE(all.mid(16, 14), _pages.paths(PageArea::settings));
        QCOMPARE(all.mid(30), _pages.actionKeys());
        // A set drops repeats, so a size of 75 shows that no text occurs twice, neither within a
        // group nor across groups.
        QCOMPARE(QSet<QString>(all.cbegin(), all.cend()).size(), 75);
    }

    void fixedListTexts() {
        // The texts are written out here instead of taken from the constants, so changing a
        // constant's value fails this test even when the names still agree with each other. Stored
        // grants are matched by exact text, so such a change would stop existing grants from
        // matching.
        QCOMPARE(_pages.paths(PageArea::home),
                 (QStringList{"/home/dashboard", "/home/clients", "/home/products",
                              "/home/pricesrange", "/home/orders", "/home/invoices",
                              "/home/creditnotes", "/home/drawerbalance", "/home/chefview"}));
        // These paths lie below a home page's path but form a group of their own, so being granted
        // /home/orders does not by itself include /home/orders/create.
        QCOMPARE(_pages.paths(PageArea::document),
                 (QStringList{"/home/orders/create", "/home/orders/edit", "/home/orders/view",
                              "/home/invoices/create", "/home/invoices/view",
                              "/home/creditnotes/create", "/home/creditnotes/view"}));
        // The plain /settings path is a permission like the others and comes first in its group.
        QCOMPARE(
            _pages.paths(PageArea::settings),
            (QStringList{"/settings", "/settings/families", "/settings/taxes", "/settings/sellers",
                         "/settings/parameters", "/settings/warehouses", "/settings/user",
                         "/settings/company", "/settings/templates", "/settings/rolespermissions",
                         "/settings/usersroles", "/settings/usersactivation",
                         "/settings/usersupdate", "/settings/till"}));
        // Each key has three parts: the word Action, a module and an action. Case counts: the page
        // paths are all lower case, but keys such as Action/drawerbalance/pdfExport and
        // Action/rolesUsers/edit contain capitals.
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
                                  "Action/drawerbalance/openDrawer",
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
        QCOMPARE(_pages.actionKeys(), actions);
    }

    // A typo in a name would silently hide a page or a button: each named
    // permission must be one of the fixed list, and every text of the list has a name.
    void namedPermissionsAreTheFixedList_data() {
        QTest::addColumn<QString>("text");
        // One row per constant, so a failure names the constant at fault, which the comparison of
        // whole lists below does not do.
        for (const Named &named : namedPermissions())
            QTest::newRow(named.name) << named.text;
    }
    void namedPermissionsAreTheFixedList() {
        QFETCH(QString, text);
        QVERIFY(_pages.permissions().contains(text));
    }
    void everyPermissionHasAName() {
        QStringList named;
        for (const Named &entry : namedPermissions())
            named << entry.text;
        // Comparing whole lists is stricter than the lookup above: it also fails for a declared
        // permission without a constant, for a constant listed twice, and for a different order.
        QCOMPARE(named, _pages.permissions());
    }

    // The rail's entries and the settings tabs, with their labels and where
    // each leads, in the order users know.
    void theRailAndTheTabsAreTheDeclaredPagesInOrder() {
        QStringList rail;
        // Label, icon and target are joined into one text per entry, so a single comparison covers
        // all three along with the order. The target can differ from the permission path: Clients
        // and Products open with ?page=1 added, while the permission texts are the bare
        // /home/clients and /home/products.
        for (const FeaturePage &page : _pages.pages(PageArea::home))
            rail << page.label + u' ' + page.icon + u' ' + page.target();
        QCOMPARE(rail, (QStringList{"Dashboard dashboard /home/dashboard",
                                    "Clients people /home/clients/?page=1",
                                    "Products assignment /home/products?page=1",
                                    "Prices Range price_change /home/pricesrange",
                                    "Orders shopping_bag /home/orders",
                                    "Invoices shopping_cart /home/invoices",
                                    "Credit Notes invoice /home/creditnotes",
                                    "Drawer_Balance inbox_trays /home/drawerbalance",
                                    "Kitchen kitchen /home/chefview"}));
        QStringList tabs;
        for (const FeaturePage &page : _pages.pages(PageArea::settings))
            tabs << page.label;
        // Labels are compared letter by letter, so "company" is expected in lower case here. There
        // are 14, one for each settings path.
        QCOMPARE(tabs,
                 (QStringList{"General", "Families", "Taxes", "Sellers", "Parameters", "Warehouses",
                              "User", "company", "Templates", "Roles/Permissions", "Users Roles",
                              "Users Activation", "Users Information Update", "Till"}));
        // The slash is part of the required prefix: for a page under /home/orders,
        // /home/orders/create passes but /home/orderscreate would not. On a failure the path is
        // printed, since the loop alone would not tell which page it was.
        for (const FeaturePage &page : _pages.pages(PageArea::document))
            QVERIFY2(page.path.startsWith(page.under + u'/'), qPrintable(page.path));
    }

    // The roles editor's module words, in their fixed order.
    void theModuleWordsAreTheDeclaredOnes() {
        // Not each page has a word: pricesrange, the plain settings page, usersactivation,
        // usersupdate and till are absent from these 18, so adding a page does not by itself mean
        // adding a word here.
        QCOMPARE(_pages.moduleWords(),
                 (QStringList{"dashboard", "clients", "products", "orders", "invoices",
                              "creditnotes", "drawerbalance", "chefview", "families", "taxes",
                              "sellers", "parameters", "warehouses", "user", "company", "templates",
                              "rolespermissions", "usersroles"}));
    }

    void filterGranted_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QStringList>("kept");
        // The result follows the order of the fixed list, not that of the input: the action key
        // comes in first and goes out last, because keys stand behind the pages.
        QTest::newRow("server order becomes the fixed order")
            << QStringList{"Action/orders/delete", "/settings", "/home/orders", "/home/clients"}
            << QStringList{"/home/clients", "/home/orders", "/settings", "Action/orders/delete"};
        // Matching is by exact text, so /HOME/CLIENTS is dropped as unknown although /home/clients
        // exists.
        QTest::newRow("unknown texts are dropped")
            << QStringList{"/home/second", "/home/orders", "Action/orders/print", "/HOME/CLIENTS"}
            << QStringList{"/home/orders"};
        QTest::newRow("duplicates are kept once")
            << QStringList{"/home/orders", "/home/orders", "Action/clients/edit",
                           "Action/clients/edit"}
            << QStringList{"/home/orders", "Action/clients/edit"};
        QTest::newRow("nothing granted") << QStringList{} << QStringList{};
        // The complete list must pass through unchanged, which shows that no declared permission
        // is lost or moved by the filter.
        QTest::newRow("everything granted") << _pages.permissions() << _pages.permissions();
    }

    void filterGranted() {
        QFETCH(QStringList, granted);
        QFETCH(QStringList, kept);
        QCOMPARE(_pages.filterGranted(granted), kept);
    }

    // The page after a sign-in (and "/home"): the first granted page the
    // program has; a page still to come is passed over, never opened.
    void landing_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("landing");
        // Plays the part of the pages the program can open. Dashboard and products are left out,
        // so granting them stands for a page still to come.
        const QStringList built{RoutePaths::clients, RoutePaths::orders, RoutePaths::chefView};
        QTest::newRow("first granted has a page")
            << QStringList{RoutePaths::orders, RoutePaths::chefView} << built << RoutePaths::orders;
        // Dashboard and products are granted but not in the built list, so chefView is the first
        // usable one. Clients and orders are built but not granted, and so are not chosen either.
        QTest::newRow("pages still to come are passed over")
            << QStringList{RoutePaths::dashboard, RoutePaths::products, RoutePaths::chefView}
            << built << RoutePaths::chefView;
        QTest::newRow("action keys are no pages")
            << QStringList{ActionKeys::Clients::create, RoutePaths::clients} << built
            << RoutePaths::clients;
        // The fallback is the root path, not an empty text, so the caller gets a path to open in
        // this case too.
        QTest::newRow("nothing granted that exists: the welcome page")
            << QStringList{RoutePaths::dashboard, ActionKeys::Clients::create} << built
            << RoutePaths::root;
        QTest::newRow("nothing granted") << QStringList{} << built << RoutePaths::root;
    }
    void landing() {
        QFETCH(QStringList, granted);
        QFETCH(QStringList, pages);
        QFETCH(QString, landing);
        // Called on the class, without a vault or a stored user: the result depends on the grants
        // passed in and on the function that says whether a page exists.
        QCOMPARE(RoutePermission::landing(
                     granted, [&pages](const QString &path) { return pages.contains(path); }),
                 landing);
    }

    void routeCheck_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("granted, same role") << "Cashier"
                                            << "/home/orders" << true;
        QTest::newRow("not granted") << "Cashier"
                                     << "/settings" << false;
        // The route is among the stored grants, but the stored role is Cashier. Role and route
        // must both match, and the next two rows show that each is compared with regard to case.
        QTest::newRow("another role") << "Admin"
                                      << "/home/orders" << false;
        QTest::newRow("role differs in case") << "cashier"
                                              << "/home/orders" << false;
        QTest::newRow("route differs in case") << "Cashier"
                                               << "/home/Orders" << false;
        // Until the user is fetched the role is empty, and an empty role must not match the stored
        // Cashier, even for a granted route.
        QTest::newRow("empty role of a user not fetched yet") << ""
                                                              << "/home/orders" << false;
    }

    void routeCheck() {
        QFETCH(QString, role);
        QFETCH(QString, route);
        QFETCH(bool, allowed);
        // The user must be stored before the check, since init() has just made a new test vault.
        // Each row gets the same role and the same two grants.
        _vault->storeUser(QStringLiteral("Cashier"),
                          {QStringLiteral("/home/orders"), QStringLiteral("Action/orders/delete")});
        QCOMPARE(grants().checkRoutePermission(role, route), allowed);
    }

    void actionCheckIgnoresTheRole_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("granted action") << "Action/orders/delete" << true;
        // Grants are one list of texts, and this check does not ask which kind an entry is, so a
        // page's path is accepted as a key.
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
        // Only the key is passed, so the answer rests on the stored grants and no role can be
        // compared.
        QCOMPARE(grants().checkActionPermission(key), allowed);
    }

    void emptyGrantsAllowNothing() {
        // A user with a role but an empty grant list: the role matches in the route check below,
        // so the refusal comes from the missing grants.
        _vault->storeUser(QStringLiteral("Cashier"), {});
        for (const QString &permission : _pages.permissions()) {
            QVERIFY(!grants().checkRoutePermission(QStringLiteral("Cashier"), permission));
            QVERIFY(!grants().checkActionPermission(permission));
        }
    }

    void noStoredUserAllowsNothing() {
        // No storeUser() call comes before this. The empty role matters: if a missing user reads
        // back with an empty role, the two would be equal, and the route must still be refused.
        QVERIFY(!grants().checkRoutePermission(QString(), QStringLiteral("/home/orders")));
        QVERIFY(!grants().checkActionPermission(QStringLiteral("/home/orders")));
    }

    void checksReadTheVaultEachTime() {
        _vault->storeUser(QStringLiteral("Cashier"), {QStringLiteral("/home/orders")});
        // One checker is kept across both storeUser() calls. If it held a copy of the grants from
        // its first use, /home/orders would still be allowed after the second call and
        // /home/clients refused.
        const RoutePermission permission = grants();
        QVERIFY(permission.checkActionPermission(QStringLiteral("/home/orders")));
        // Storing again replaces the earlier grants instead of adding to them, so the same key
        // that was just allowed must now be refused.
        _vault->storeUser(QStringLiteral("Cashier"), {QStringLiteral("/home/clients")});
        QVERIFY(!permission.checkActionPermission(QStringLiteral("/home/orders")));
        QVERIFY(permission.checkRoutePermission(QStringLiteral("Cashier"),
                                                QStringLiteral("/home/clients")));
    }
};

// Generates a main() with a core application and no graphical interface, so the tests run without
// a display. The generated .moc file is included below because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestRoutePermission)
#include "tst_route_permission.moc"
