#include "test_vault.h"

#include "platform/registry/locator.h"
#include "server/network/endpoints.h"
#include "server/network/server_settings.h"
#include "server/vault/database_service.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Every reading joins the address stored at that moment.
class TestEndpoints : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        _vault = std::make_unique<TestVault>();
        locator.registerSingleton(std::make_unique<DatabaseService>());
    }
    void cleanup() {
        locator.reset();
        _vault.reset();
    }

    void settingsHaveBuiltInDefaults() {
        QTemporaryDir dir;
        auto settings =
            std::make_unique<QSettings>(dir.filePath("server.ini"), QSettings::IniFormat);
        ServerSettings defaults(std::move(settings));
        QCOMPARE(defaults.defaultAddress(), ServerSettings::builtInAddress());
        QVERIFY(defaults.defaultAddress().startsWith("https://"));
        QVERIFY(!defaults.defaultAddress().endsWith('/'));
        QCOMPARE(defaults.logoutPlaceholderToken(), QStringLiteral("zqimjyw-ewhix"));
        QCOMPARE(defaults.transferTimeout(), std::chrono::seconds(30));
        QCOMPARE(defaults.refreshTimeout(), std::chrono::seconds(40));
    }

    void settingsCanBeOverridden() {
        QTemporaryDir dir;
        const QString path = dir.filePath("server.ini");
        {
            QSettings file(path, QSettings::IniFormat);
            file.setValue("server/defaultAddress", "https://pos.shop.example.net");
            file.setValue("server/logoutPlaceholderToken", "other-placeholder");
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
        QCOMPARE(Endpoints::orders(), base + "/orders");
        QCOMPARE(Endpoints::getOrder(), base + "/orders/order");
    }

    void aStoredAddressIsJoinedAsTyped() {
        DatabaseService().setCustomApiUrl("https://caja.example.org/");
        QCOMPARE(Endpoints::base(), QStringLiteral("https://caja.example.org//api/v1"));
        QCOMPARE(Endpoints::invoices(),
                 QStringLiteral("https://caja.example.org//api/v1/invoices"));
        // Read before the address was stored too: the next request goes to the
        // new address all the same.
        QCOMPARE(Endpoints::orders(), QStringLiteral("https://caja.example.org//api/v1/orders"));
        QCOMPARE(Endpoints::createOrder(),
                 QStringLiteral("https://caja.example.org//api/v1/orders/create"));
    }

    void anAddressStoredLaterIsUsedAtOnce() {
        const QString before = Endpoints::getOrder();
        DatabaseService().setCustomApiUrl("http://127.0.0.1:8080");
        QCOMPARE(Endpoints::getOrder(),
                 QStringLiteral("http://127.0.0.1:8080/api/v1/orders/order"));
        QVERIFY(before != Endpoints::getOrder());
    }

    void pathsKeepTheirCase_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("tail");
        QTest::newRow("credit note root")
            << Endpoints::getCreditNote() << "/creditnotes/creditnote";
        QTest::newRow("from invoice")
            << Endpoints::generateFromInvoice() << "/creditnotes/generateFromInvoice";
        QTest::newRow("clients import") << Endpoints::migrateClients() << "/clients/migrateclients";
        QTest::newRow("products import")
            << Endpoints::migrateProducts() << "/products/migrateproducts";
        QTest::newRow("families import")
            << Endpoints::migrateFamilies() << "/families/migrateFamilies";
        QTest::newRow("prices import") << Endpoints::migratePrices() << "/products/MigratePrices";
        QTest::newRow("payment") << Endpoints::checkPayment() << "/invoices/Payment";
        QTest::newRow("payments") << Endpoints::getPayments() << "/invoices/Payments";
        QTest::newRow("send all to SRI")
            << Endpoints::sendAllToSRIInvoice() << "/invoices/SendAllFacturacionSRI";
        QTest::newRow("register") << Endpoints::register_() << "/authentication/register";
        QTest::newRow("current user") << Endpoints::currentUser() << "/authentication/CurrentUser";
        QTest::newRow("order number")
            << Endpoints::checkOrderInvoiceNumber() << "/parameters/CheckOrderInvoiceNumber";
        QTest::newRow("templates") << Endpoints::generateTemplate() << "/PrintTemplates/Template";
        QTest::newRow("drawer") << Endpoints::getReportExcel() << "/DrawerBalance/ReportEXCEL";
        QTest::newRow("kitchen") << Endpoints::fetchKitchenOrders() << "/Kitchen/fetchOrders";
        QTest::newRow("companies") << Endpoints::clearData() << "/companies/clearTransactions";
        QTest::newRow("roles") << Endpoints::addUserToRole() << "/Roles/AddUserToRole";
        QTest::newRow("prices range")
            << Endpoints::searchPricesRange() << "/PricesRange/GetProducts";
        QTest::newRow("warehouses") << Endpoints::searchWarehouse() << "/warehouses/search";
        QTest::newRow("taxes") << Endpoints::searchTax() << "/taxes/search";
        QTest::newRow("sellers") << Endpoints::searchSellers() << "/sellers/search";
        QTest::newRow("dashboard") << Endpoints::getStatsAdmin() << "/Dashboard/GetStatsAdmin";
    }
    void pathsKeepTheirCase() {
        QFETCH(QString, url);
        QFETCH(QString, tail);
        QVERIFY2(url.endsWith("/api/v1" + tail), qPrintable(url));
        QVERIFY(!url.endsWith('/'));
    }

    void withoutAVaultTheDefaultIsUsed() {
        locator.reset();
        QCOMPARE(Endpoints::base(), ServerSettings().defaultAddress() + "/api/v1");
    }

private:
    std::unique_ptr<TestVault> _vault;
};

QTEST_GUILESS_MAIN(TestEndpoints)
#include "tst_endpoints.moc"
