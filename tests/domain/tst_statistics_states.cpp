/*
 * Checks how the statistics records for a user and for an administrator are read from JSON,
 * written back and started empty. Two sample objects serve as the base, the administrator's being
 * derived from the user's, and tests replace a single key to see whether the decoder still accepts
 * the body. The tests of empty records depend on a fixed clock, which cleanup takes away again.
 */
#include "platform/time/clock.h"
#include "records/statistics/dashboard_state_model.h"
#include "records/statistics/dashboard_state_model_admin.h"
#include "sample_records.h"

#include <QJsonArray>
#include <QTest>

using namespace SampleRecords;

namespace {
// The amounts mix the forms the decoder must take: a fraction (1200.5), a whole number (1000) and
// text ("800.25"). The photo is null and still has to be accepted.
QJsonObject statistics() {
    return {{"products", QJsonArray{product()}},
            {"totalInvoices", 1200.5},
            {"totalOrders", "800.25"},
            {"totalCollected", 1000},
            {"totalCash", "600"},
            {"totalCreditCard", 200.0},
            {"totalCheck", 100.0},
            {"totalWireTransfer", 100.0},
            {"newClients", 3},
            {"invoicesDone", 20},
            {"ordersDone", 25},
            {"initialDate", "2025-01-01T00:00:00"},
            {"finalDate", "2025-03-31T00:00:00"},
            {"monthlySales", QJsonArray{QJsonObject{{"month", 1}, {"income", "1000.25"}}}},
            {"dashboardProducts", QJsonArray{QJsonObject{{"photo", QJsonValue()},
                                                         {"code", "P1"},
                                                         {"name", "Café"},
                                                         {"units", 10},
                                                         {"sells", 25.5}}}}};
}

// Starts from the user's statistics, so a change there reaches these tests too. Three keys are
// taken out and the company's users and the selection added.
QJsonObject adminStatistics() {
    QJsonObject object = statistics();
    for (const char *key : {"products", "invoicesDone", "ordersDone"})
        object.remove(QLatin1String(key));
    object.insert("companyUsers",
                  QJsonArray{QJsonObject{
                      {"id", 1}, {"userId", "u-1"}, {"userName", "ana"}, {"name", "Ana"}}});
    object.insert("selectedUsers", QJsonArray{"Ana"});
    return object;
}
} // namespace

class TestStatisticsStates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after a failed test as well, so a fixed time never reaches the next one.
    void cleanup() { Clock::setSource({}); }

    void userStatistics_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");
        // An empty key means the sample is decoded unchanged, which shows that the refusals below
        // come from the one value replaced.
        QTest::newRow("as sent") << "" << QByteArray() << true;
        // Text is accepted for an amount as long as it is a number. The next two rows show that
        // other text and null are refused, not read as zero.
        QTest::newRow("total as text") << "totalCash" << QByteArray(R"("12.5")") << true;
        QTest::newRow("total not a number") << "totalCash" << QByteArray(R"("mucho")") << false;
        QTest::newRow("total null") << "totalCheck" << QByteArray("null") << false;
        // Counts are stricter than amounts: 3.0 is refused although its value is whole.
        QTest::newRow("count with a point") << "newClients" << QByteArray("3.0") << false;
        QTest::newRow("no final date") << "finalDate" << QByteArray() << false;
        QTest::newRow("sale income not a number")
            << "monthlySales" << QByteArray(R"([{"month":1,"income":"x"}])") << false;
        QTest::newRow("no best sellers") << "dashboardProducts" << QByteArray() << false;
    }
    void userStatistics() {
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        const QByteArray body =
            key.isEmpty() ? text(statistics()) : withKey(statistics(), key, value);
        // The qualified name is needed because the local variable decodes hides the function of
        // the same name.
        QCOMPARE(SampleRecords::decodes<DashboardStateModel>(body), decodes);
    }

    void userStatisticsValues() {
        const auto model = Json::decode<DashboardStateModel>(text(statistics()));
        QVERIFY(model);
        // Sent as the text "800.25" and held as a number. The whole number 1000 in the next line
        // likewise becomes a floating-point value.
        QCOMPARE(model->totalOrders, 800.25);
        QCOMPARE(model->totalCollected, 1000.0);
        QCOMPARE(model->monthlySales, (QList<SaleModel>{{1, 1000.25}}));
        QCOMPARE(model->dashboardProducts.first().units, 10.0);
        QCOMPARE(model->finalDate, QDateTime(QDate(2025, 3, 31), QTime(0, 0)));
        const QByteArray written = Json::encode(*model);
        // Writing does not repeat the form that was read: the total came as text and leaves as a
        // number, and the dates gain milliseconds. Reading the result again must still give an
        // equal model.
        QVERIFY(written.contains(R"("totalOrders":800.25,)"));
        QVERIFY(written.contains(R"("initialDate":"2025-01-01T00:00:00.000",)"));
        QCOMPARE(Json::decode<DashboardStateModel>(written), model);
    }

    void startsEmptyForNow() {
        const QDateTime now(QDate(2025, 3, 5), QTime(9, 30));
        // Both dates of an empty record are taken from the clock. With a fixed time they can be
        // compared exactly.
        Clock::setSource([now] { return now; });
        const DashboardStateModel initial = DashboardStateModel::initial();
        QCOMPARE(initial.initialDate, now);
        QCOMPARE(initial.finalDate, now);
        QVERIFY(initial.products.isEmpty() && initial.monthlySales.isEmpty());
        QCOMPARE(initial.totalInvoices, 0.0);

        const DashboardStateModelAdmin empty = DashboardStateModelAdmin::empty();
        QCOMPARE(empty.finalDate, now);
        const QByteArray written = Json::encode(empty);
        QVERIFY(written.startsWith(R"({"companyUsers":[],)"));
        // The administrator's optional lists are written as null when unset, while companyUsers,
        // checked just above, is an empty array.
        QVERIFY(written.contains(
            R"("monthlySales":null,"dashboardProducts":null,"selectedUsers":null,)"));
        QVERIFY(written.endsWith(R"("totalRefunds":0.0,"refundCash":0.0,"refundCreditCard":0.0,)"
                                 R"("refundCheck":0.0,"refundWireTransfer":0.0})"));
        // Two separately made records are equal only because the clock gives the same moment both
        // times.
        QCOMPARE(DashboardStateModelAdmin::empty(), empty);
    }

    void administratorStatistics() {
        const auto model = Json::decode<DashboardStateModelAdmin>(text(adminStatistics()));
        QVERIFY(model);
        QCOMPARE(model->companyUsers.first().userId, QStringLiteral("u-1"));
        QCOMPARE(model->selectedUsers, std::optional<QStringList>(QStringList{"Ana"}));
        QCOMPARE(model->monthlySales->size(), 1);
        QCOMPARE(Json::decode<DashboardStateModelAdmin>(Json::encode(*model)), model);

        // Null is accepted and leaves the selection unset, and such a record differs from one with
        // a selection.
        const auto unselected = Json::decode<DashboardStateModelAdmin>(
            withKey(adminStatistics(), "selectedUsers", "null"));
        QVERIFY(unselected && !unselected->selectedUsers);
        QVERIFY(*unselected != *model);
        // A list of names may be null, but a number inside it makes the whole record unreadable.
        QVERIFY(!SampleRecords::decodes<DashboardStateModelAdmin>(
            withKey(adminStatistics(), "selectedUsers", "[1]")));
        QVERIFY(!SampleRecords::decodes<DashboardStateModelAdmin>(
            withKey(adminStatistics(), "companyUsers", "")));
    }
};

QTEST_GUILESS_MAIN(TestStatisticsStates)
#include "tst_statistics_states.moc"
