/*
 * Checks how request addresses are built and where server settings come from. ServerSettings reads
 * an INI file over built-in defaults; Endpoints joins the stored custom address, or else the
 * default one, with "/api/v1" and the path of a contract operation; apiCall() adds the verb,
 * identifier or page, error key and access. init() and cleanup() give each test, and each data
 * row, a fresh vault and registered service, so an address stored by one test does not reach the
 * next.
 */
#include "test_vault.h"

#include "contract/api_operations.h"
#include "contract/shared/pagination_metadata_model.h"
#include "platform/registry/locator.h"
#include "server/network/api_call.h"
#include "server/network/endpoints.h"
#include "server/network/server_settings.h"
#include "server/vault/database_service.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The data tables carry these types as columns, and QFETCH can read back only types known to the
// metatype system.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(HttpVerb)
Q_DECLARE_METATYPE(Access)

// Every reading joins the address stored at that moment.
class TestEndpoints : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The vault comes first, the service over it second. Qt Test calls this before each data row,
    // but after the _data function has filled its table.
    void init() {
        _vault = std::make_unique<TestVault>();
        locator.registerSingleton(std::make_unique<DatabaseService>());
    }
    // In the reverse order of init(), so the service goes before the vault. The locator may
    // already be empty here, as withoutAVaultTheDefaultIsUsed() resets it itself.
    void cleanup() {
        locator.reset();
        _vault.reset();
    }

    void settingsHaveBuiltInDefaults() {
        QTemporaryDir dir;
        // The file does not exist in the new directory, so no key is found and each value must
        // come from the defaults. The directory is declared first and so removed last, after the
        // settings have let go of the file.
        auto settings =
            std::make_unique<QSettings>(dir.filePath("server.ini"), QSettings::IniFormat);
        ServerSettings defaults(std::move(settings));
        QCOMPARE(defaults.defaultAddress(), ServerSettings::builtInAddress());
        QVERIFY(defaults.defaultAddress().startsWith("https://"));
        // "/api/v1" is appended as it is, so a slash at the end would be doubled.
        QVERIFY(!defaults.defaultAddress().endsWith('/'));
        QCOMPARE(defaults.logoutPlaceholderToken(), QStringLiteral("zqimjyw-ewhix"));
        QCOMPARE(defaults.transferTimeout(), std::chrono::seconds(30));
        QCOMPARE(defaults.refreshTimeout(), std::chrono::seconds(40));
    }

    void settingsCanBeOverridden() {
        QTemporaryDir dir;
        const QString path = dir.filePath("server.ini");
        {
            // The block ends the writer's life before the file is read: QSettings writes its
            // changes out at the latest when destroyed.
            QSettings file(path, QSettings::IniFormat);
            file.setValue("server/defaultAddress", "https://pos.shop.example.net");
            file.setValue("server/logoutPlaceholderToken", "other-placeholder");
            // Stored as a plain number of milliseconds: 45000 is read back as 45 s and 5000 as 5
            // s.
            file.setValue("server/transferTimeout", 45000);
            file.setValue("server/refreshTimeout", 5000);
        }
        ServerSettings overridden(std::make_unique<QSettings>(path, QSettings::IniFormat));
        QCOMPARE(overridden.defaultAddress(), QStringLiteral("https://pos.shop.example.net"));
        QCOMPARE(overridden.logoutPlaceholderToken(), QStringLiteral("other-placeholder"));
        QCOMPARE(overridden.transferTimeout(), std::chrono::seconds(45));
        QCOMPARE(overridden.refreshTimeout(), std::chrono::seconds(5));
    }

    void anUnusableTimeOutKeepsTheBuiltInOne_data() {
        QTest::addColumn<QVariant>("value");
        // A time-out must be a number above 0. These values are present in the file, so the
        // default has to win over a stored value, not just fill a missing one.
        QTest::newRow("zero") << QVariant(0);
        QTest::newRow("negative") << QVariant(-5);
        QTest::newRow("text") << QVariant("soon");
    }
    void anUnusableTimeOutKeepsTheBuiltInOne() {
        QFETCH(QVariant, value);
        QTemporaryDir dir;
        const QString path = dir.filePath("server.ini");
        {
            QSettings file(path, QSettings::IniFormat);
            file.setValue("server/transferTimeout", value);
            file.setValue("server/refreshTimeout", value);
        }
        ServerSettings settings(std::make_unique<QSettings>(path, QSettings::IniFormat));
        QCOMPARE(settings.transferTimeout(), ServerSettings::builtInTransferTimeout);
        QCOMPARE(settings.refreshTimeout(), ServerSettings::builtInRefreshTimeout);
    }

    void withoutAStoredAddressTheDefaultIsUsed() {
        const QString base = ServerSettings().defaultAddress() + "/api/v1";
        QCOMPARE(Endpoints::base(), base);
        QCOMPARE(Endpoints::url(api("GET /orders")), base + "/orders");
        // The placeholder and the slash before it are left out of the address; apiCall() puts the
        // identifier there, as "/orders/order/42" in a later test.
        QCOMPARE(Endpoints::url(api("GET /orders/order/{id}")), base + "/orders/order");
    }

    void aStoredAddressIsJoinedAsTyped() {
        // Stored through a temporary object, yet seen by Endpoints: the address lives in the
        // vault's storage, not in one DatabaseService. The typed slash at the end is kept, which
        // gives the two slashes expected below.
        DatabaseService().setCustomApiUrl("https://caja.example.org/");
        QCOMPARE(Endpoints::base(), QStringLiteral("https://caja.example.org//api/v1"));
        QCOMPARE(Endpoints::url(api("GET /invoices")),
                 QStringLiteral("https://caja.example.org//api/v1/invoices"));
        // Read before the address was stored too: the next request goes to the
        // new address all the same.
        QCOMPARE(Endpoints::url(api("GET /orders")),
                 QStringLiteral("https://caja.example.org//api/v1/orders"));
        QCOMPARE(Endpoints::url(api("POST /orders/create")),
                 QStringLiteral("https://caja.example.org//api/v1/orders/create"));
    }

    void anAddressStoredLaterIsUsedAtOnce() {
        // Asked for once before the change, so that an address remembered from the first call
        // would show up in the comparison after it.
        const QString before = Endpoints::url(api("GET /orders/order/{id}"));
        DatabaseService().setCustomApiUrl("http://127.0.0.1:8080");
        QCOMPARE(Endpoints::url(api("GET /orders/order/{id}")),
                 QStringLiteral("http://127.0.0.1:8080/api/v1/orders/order"));
        QVERIFY(before != Endpoints::url(api("GET /orders/order/{id}")));
    }

    void pathsKeepTheirCase_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("tail");
        // These addresses are built while the table is filled, before init() has registered a
        // service, so they start with the default address. The test compares the end of each one,
        // which does not depend on the host.
        QTest::newRow("credit note root")
            << Endpoints::url(api("GET /creditnotes/creditnote/{id}")) << "/creditnotes/creditnote";
        QTest::newRow("from invoice")
            << Endpoints::url(api("GET /creditnotes/generateFromInvoice/{id}"))
            << "/creditnotes/generateFromInvoice";
        QTest::newRow("clients import")
            << Endpoints::url(api("POST /clients/migrateclients")) << "/clients/migrateclients";
        QTest::newRow("products import")
            << Endpoints::url(api("POST /products/migrateproducts")) << "/products/migrateproducts";
        QTest::newRow("families import")
            << Endpoints::url(api("POST /families/migrateFamilies")) << "/families/migrateFamilies";
        // Capitals follow no common pattern, "migrateproducts" above and "MigratePrices" here, so
        // a path cannot be derived from a rule or changed to one case.
        QTest::newRow("prices import")
            << Endpoints::url(api("POST /products/MigratePrices")) << "/products/MigratePrices";
        QTest::newRow("payment") << Endpoints::url(api("GET /invoices/Payment/{id}"))
                                 << "/invoices/Payment";
        QTest::newRow("payments") << Endpoints::url(api("GET /invoices/Payments"))
                                  << "/invoices/Payments";
        QTest::newRow("send all to SRI")
            << Endpoints::url(api("POST /invoices/SendAllFacturacionSRI"))
            << "/invoices/SendAllFacturacionSRI";
        QTest::newRow("register") << Endpoints::url(api("POST /authentication/register"))
                                  << "/authentication/register";
        QTest::newRow("current user") << Endpoints::url(api("GET /authentication/CurrentUser"))
                                      << "/authentication/CurrentUser";
        QTest::newRow("order number")
            << Endpoints::url(api("GET /parameters/CheckOrderInvoiceNumber"))
            << "/parameters/CheckOrderInvoiceNumber";
        QTest::newRow("templates")
            << Endpoints::url(api("POST /PrintTemplates/Template")) << "/PrintTemplates/Template";
        QTest::newRow("drawer") << Endpoints::url(api("POST /DrawerBalance/ReportEXCEL"))
                                << "/DrawerBalance/ReportEXCEL";
        QTest::newRow("kitchen") << Endpoints::url(api("POST /Kitchen/fetchOrders"))
                                 << "/Kitchen/fetchOrders";
        QTest::newRow("companies") << Endpoints::url(api("GET /companies/clearTransactions"))
                                   << "/companies/clearTransactions";
        QTest::newRow("roles") << Endpoints::url(api("POST /Roles/AddUserToRole"))
                               << "/Roles/AddUserToRole";
        QTest::newRow("prices range")
            << Endpoints::url(api("POST /PricesRange/GetProducts")) << "/PricesRange/GetProducts";
        QTest::newRow("warehouses")
            << Endpoints::url(api("GET /warehouses/search")) << "/warehouses/search";
        QTest::newRow("taxes") << Endpoints::url(api("GET /taxes/search")) << "/taxes/search";
        QTest::newRow("sellers") << Endpoints::url(api("GET /sellers/search")) << "/sellers/search";
        QTest::newRow("dashboard")
            << Endpoints::url(api("POST /Dashboard/GetStatsAdmin")) << "/Dashboard/GetStatsAdmin";
    }
    void pathsKeepTheirCase() {
        QFETCH(QString, url);
        QFETCH(QString, tail);
        // The comparison respects case, and "/api/v1" in front makes sure that the tail is the
        // whole path after the base, not just its last part.
        QVERIFY2(url.endsWith("/api/v1" + tail), qPrintable(url));
        QVERIFY(!url.endsWith('/'));
    }

    // The verb, the address, the failure key and the access come from the
    // table; the identifier or the page from the call.
    void anOperationIsCalledAsTheTableSays_data() {
        QTest::addColumn<Operation>("call");
        QTest::addColumn<HttpVerb>("verb");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("errorKey");
        QTest::addColumn<Access>("access");
        PaginationMetadataModel page;
        // Just the page number is set; the other fields keep their defaults, which give the three
        // "false" flags below.
        page.currentPage = 3;
        constexpr HttpVerb get = HttpVerb::Get;
        constexpr HttpVerb post = HttpVerb::Post;
        // The flags a page query always carries follow the page.
        const QString flags = "&warehouseFilter=false&completeProductsList=false&isInvoice=false";
        // The identifier takes the place of "{id}": 42 makes "/orders/order/42".
        QTest::newRow("identifier")
            << apiCall(api("GET /orders/order/{id}"), 42) << get << "/orders/order/42"
            << "get_order_error" << Access::Bearer;
        QTest::newRow("body") << apiCall(api("POST /clients/create"), {.body = "{}"}) << post
                              << "/clients/create"
                              << "create_client_error" << Access::Bearer;
        // Called like an object body: an array changes neither the address nor the verb.
        QTest::newRow("array body") << apiCall(api("POST /products/MigratePrices"), {.body = "[]"})
                                    << post << "/products/MigratePrices"
                                    << "migrate_prices_error" << Access::Bearer;
        QTest::newRow("document list")
            << apiCall(api("GET /orders"), page) << get << "/orders?page=3" + flags
            << "get_orders_error" << Access::Bearer;
        // This list has a slash before the question mark, "/taxes/search/?page=3", where the order
        // list has "/orders?page=3". Both forms are expected exactly as they stand.
        QTest::newRow("other list")
            << apiCall(api("GET /taxes/search"), page) << get << "/taxes/search/?page=3" + flags
            << "get_tax_error" << Access::Bearer;
        // The call names no access: that a login goes out without a bearer token comes from the
        // operation itself.
        QTest::newRow("anonymous") << apiCall(api("POST /authentication/login"), {.body = "{}"})
                                   << post << "/authentication/login"
                                   << "login_error" << Access::Anonymous;
        // Here the call passes its own access along with the body. The error key is expected to be
        // empty.
        QTest::newRow("token refresh") << apiCall(api("POST /authentication/refreshToken"),
                                                  {.body = "{}", .access = Access::TokenRefresh})
                                       << post << "/authentication/refreshToken"
                                       << "" << Access::TokenRefresh;
        // The shortest form, with neither body nor page; an empty key is a valid outcome, not a
        // failed lookup.
        QTest::newRow("no key of its own")
            << apiCall(api("GET /parameters/CreditCards")) << get << "/parameters/CreditCards"
            << "" << Access::Bearer;
    }
    void anOperationIsCalledAsTheTableSays() {
        QFETCH(Operation, call);
        QFETCH(HttpVerb, verb);
        QFETCH(QString, tail);
        QFETCH(QString, errorKey);
        QFETCH(Access, access);
        // The default address is right here, because the calls were built while filling the table,
        // before init() registered the service and its vault.
        QCOMPARE(call.url, ServerSettings().defaultAddress() + "/api/v1" + tail);
        QCOMPARE(call.verb, verb);
        QCOMPARE(call.errorKey, errorKey);
        QCOMPARE(call.access, access);
    }

    void withoutAVaultTheDefaultIsUsed() {
        // Undoes what init() registered. Reading the base must then fall back to the default
        // address, which the data tables above depend on as well.
        locator.reset();
        QCOMPARE(Endpoints::base(), ServerSettings().defaultAddress() + "/api/v1");
    }

private:
    // Created and dropped around each test by init() and cleanup(), as Qt Test uses one object of
    // this class for the whole run.
    std::unique_ptr<TestVault> _vault;
};

QTEST_GUILESS_MAIN(TestEndpoints)
#include "tst_endpoints.moc"
