/*
 * Checks how the small drawer and statistics records read and write JSON, and how the income and
 * refund boxes turn amounts into rows and a total. The JSON tests build text by hand, decode it,
 * and compare both the record and the text written back. The box tests pass plain lists and
 * amounts, then check rows by position and totals by sum. Labels depend on the language, which is
 * set once before the tests run.
 */
#include "platform/localization/localization.h"
#include "records/drawer/cash_income_model.h"
#include "records/drawer/drawer_balance_payments_model.h"
#include "records/drawer/drawer_balance_state_model.h"
#include "records/drawer/drawer_balance_user.h"
#include "records/drawer/payment_type_model.h"
#include "records/drawer/refund_model.h"
#include "records/statistics/dashboard_user_model.h"
#include "records/statistics/sale_model.h"

#include <QTest>

#include <cmath>

// The small records of the cash drawer and the statistics.
class TestDrawerRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }

    // The values are raw JSON text because the form of the number matters: 12.0 and 1.2e1 are
    // accepted, while 12 is refused although it is the same amount.
    void paymentTotals_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("real") << QByteArray("12.0") << true;
        QTest::newRow("exponent") << QByteArray("1.2e1") << true;
        QTest::newRow("integer literal") << QByteArray("12") << false;
        QTest::newRow("text") << QByteArray(R"("12.0")") << false;
        QTest::newRow("null") << QByteArray("null") << false;
    }
    void paymentTotals() {
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        const auto payment = Json::decode<DrawerBalancePaymentsModel>(
            R"({"paymentCode":"Cash","description":"Efectivo","value":)" + value + "}");
        QCOMPARE(payment.has_value(), decodes);
        if (decodes) {
            QCOMPARE(*payment, (DrawerBalancePaymentsModel{"Cash", "Efectivo", 12.0}));
            // Both accepted forms are written back as 12.0, which keeps the decimal point that
            // reading demands.
            QCOMPARE(Json::encode(*payment),
                     QByteArray(R"({"paymentCode":"Cash","description":"Efectivo","value":12.0})"));
        }
    }

    void drawerUsers() {
        const DrawerBalanceUser user{"u-1", "ana", "Ana Pérez"};
        QCOMPARE(Json::encode(user),
                 QByteArray(R"({"userId":"u-1","userName":"ana","name":"Ana Pérez"})"));
        // Compares an optional with a plain record, so a failed decode counts as unequal and fails
        // the test.
        QCOMPARE(Json::decode<DrawerBalanceUser>(Json::encode(user)), user);
        QVERIFY(!Json::decode<DrawerBalanceUser>(R"({"userId":"u-1","userName":"ana"})"));
    }

    // Income is read more freely than a payment's value: an integer or a number inside a string
    // will do. The expected 0.0 of refused rows is only a filler and is never compared.
    void salesIncomeFromText_data() {
        QTest::addColumn<QByteArray>("income");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<double>("expected");
        QTest::newRow("text") << QByteArray(R"("1000.25")") << true << 1000.25;
        QTest::newRow("integer") << QByteArray("800") << true << 800.0;
        QTest::newRow("real") << QByteArray("800.5") << true << 800.5;
        QTest::newRow("null") << QByteArray("null") << false << 0.0;
        QTest::newRow("words") << QByteArray(R"("mucho")") << false << 0.0;
    }
    void salesIncomeFromText() {
        QFETCH(QByteArray, income);
        QFETCH(bool, decodes);
        QFETCH(double, expected);
        const auto sale = Json::decode<SaleModel>(R"({"month":3,"income":)" + income + "}");
        QCOMPARE(sale.has_value(), decodes);
        // Nothing was decoded, so the optional may not be dereferenced below.
        if (!decodes)
            return;
        QCOMPARE(*sale, (SaleModel{3, expected}));
        QCOMPARE(Json::decode<SaleModel>(Json::encode(*sale)), sale); // written as a number
    }

    void dashboardUsers() {
        const DashboardUserModel user{4, "u-4", "luis", "Luis Muñoz"};
        QCOMPARE(Json::encode(user),
                 QByteArray(R"({"id":4,"userId":"u-4","userName":"luis","name":"Luis Muñoz"})"));
        QCOMPARE(Json::decode<DashboardUserModel>(Json::encode(user)), user);
        // The id has to be an integer literal; 4.0 makes the whole record unreadable.
        QVERIFY(!Json::decode<DashboardUserModel>(
            R"({"id":4.0,"userId":"u-4","userName":"luis","name":"L"})"));
        QVERIFY(user != (DashboardUserModel{4, "u-4", "luis", "Luis"}));
    }

    void cashIncomeBox() {
        // The two cash payments merge into one row, 20.5 + 9.5 = 30.0, and the check is left out
        // of the cash box.
        const QList<DrawerBalancePaymentsModel> payments{
            {"Cash", "Efectivo", 20.5}, {"Check", "Cheque", 100.0}, {"Cash", "Efectivo", 9.5}};
        const QList<DrawerBalancePaymentsModel> refunds{{"Cash", "Cash refund", 2.3},
                                                        {"CreditCard", "CreditCard refund", 5}};
        const QList<CashIncomeModel> rows = CashIncomeModel::rows(50.0, payments, refunds);
        // The cash given back leaves the drawer; a card refund does not.
        QCOMPARE(rows, (QList<CashIncomeModel>{{i18n("Cash_Balance"), 50.0},
                                               {i18n("Cash_Income"), 30.0},
                                               {i18n("Cash_Refunds"), -2.3}}));
        // The refund row is already negative, so the total is a plain sum: 50 + 30 - 2.3 = 77.7.
        QCOMPARE(CashIncomeModel::boxTotal(rows), 77.7);
        // Without payments the income row is still there, so positions 0 to 2 hold for an empty
        // day as well.
        QCOMPARE(CashIncomeModel::rows(0, {}).at(1).amount, 0.0);
        // Nothing given back is no negative zero.
        QVERIFY(!std::signbit(CashIncomeModel::rows(0, {}).at(2).amount));
        DrawerBalanceStateModel drawer;
        drawer.cashBalance = 20;
        drawer.drawerBalancePayments = {{"Cash", "Cash", 17.83}, {"CreditCard", "CreditCard", 3}};
        drawer.drawerBalanceRefunds = {{"Cash", "Cash refund", 1.5}};
        // The card payment of 3 does not count: 20 + 17.83 - 1.5 = 36.33.
        QCOMPARE(CashIncomeModel::expectedCash(drawer), 36.33);
    }

    void refundBox() {
        // Cancelled sales and credit notes both reduce the sales: 500 - 40 - 60 = 400.
        const QList<RefundModel> rows = RefundModel::rows(500.0, 40.0, 60.0);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0), (RefundModel{i18n("Total_Sales"), 500.0}));
        QCOMPARE(rows.at(1).label, i18n("Total_Cancelled"));
        QCOMPARE(rows.at(2).label, i18n("Total_Credit_Notes"));
        QCOMPARE(RefundModel::boxTotal(rows), 400.0);
    }

    void paymentTypesOfTheDocumentTable() {
        // The order is part of the contract, as each type is checked at its index. These codes
        // differ from the "Cash" used in the payment records above, so the two sets cannot be
        // matched directly.
        const QList<PaymentTypeModel> types = PaymentTypeModel::documentTableTypes();
        QCOMPARE(types.size(), 4);
        QCOMPARE(types.at(0), (PaymentTypeModel{"EF", i18n("Cash")}));
        QCOMPARE(types.at(1).paymentCode, QStringLiteral("CH"));
        QCOMPARE(types.at(2), (PaymentTypeModel{"TR", i18n("WireTransfer")}));
        QCOMPARE(types.at(3), (PaymentTypeModel{"TC", i18n("CreditCard")}));
        QCOMPARE(Json::encode(types.at(0)), QByteArray(R"({"paymentCode":"EF","payment":"Cash"})"));
    }
};

QTEST_GUILESS_MAIN(TestDrawerRecords)
#include "tst_drawer_records.moc"
