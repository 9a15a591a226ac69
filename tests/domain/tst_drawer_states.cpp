/*
 * Checks how a whole drawer balance is read from JSON, written back, and built as a starting
 * value. The tests share one complete sample drawer; each changes or removes keys in its own copy
 * and sees whether the result still decodes and with which values. Together they separate the keys
 * a server may leave out from those that make the whole drawer unreadable. One test sets the
 * clock, and it is reset after every test.
 */
#include "platform/time/clock.h"
#include "records/drawer/drawer_balance_state_model.h"
#include "sample_documents.h"
#include "sample_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using SampleRecords::text;
using SampleRecords::withKey;

namespace {
// The record's own encoder supplies the text, which is parsed again only to nest it as an object,
// so the sample follows the record when its keys change.
QJsonObject metadata() {
    return QJsonDocument::fromJson(Json::encode(PaginationMetadataModel::initial())).object();
}

// Returns a new object on every call, so a test may edit it freely. Amounts come in mixed forms on
// purpose of coverage: cashBalance as an integer, total as text. The payment value has to keep a
// fraction like 80.5, because Qt writes a whole double without a decimal point and the payment
// record refuses an integer literal.
QJsonObject drawer() {
    return {{"user", SampleRecords::user()},
            {"date", "2025-03-05T00:00:00"},
            {"documents", QJsonArray{SampleDocuments::invoiceHeader()}},
            {"metadata", metadata()},
            {"cashBalance", 150},
            {"total", "480.75"},
            {"drawerBalancePayments",
             QJsonArray{QJsonObject{
                 {"paymentCode", "Cash"}, {"description", "Efectivo"}, {"value", 80.5}}}},
            {"paymentOrder", "asc"},
            {"drawerBalanceUsers",
             QJsonArray{QJsonObject{{"userId", "u-1"}, {"userName", "ana"}, {"name", "Ana"}}}},
            {"selectedUser", "u-1"},
            {"documentsCreditCards", QJsonArray{SampleRecords::parameter("credit_card")}},
            {"paymentType", "Cash"},
            {"documentType", "IN"},
            {"cancelledInvoicesTotal", 10.5},
            {"creditNotesTotal", "0"},
            {"previousCashBalance", 20},
            {"isClosed", false},
            {"missing", 0},
            {"leftOver", 1.25},
            {"totalOffset", 1.25},
            {"totalCashClosing", 230.5}};
}
} // namespace

class TestDrawerStates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs even when a test stops at a failed check, so a fixed time cannot leak into the next
    // one.
    void cleanup() { Clock::setSource({}); }

    // An empty key stands for the sample unchanged. The other rows replace one key each, so a
    // refusal can be traced to that key alone.
    void reading_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("as sent") << "" << QByteArray() << true;
        QTest::newRow("opening cash as an integer") << "cashBalance" << QByteArray("150") << true;
        QTest::newRow("opening cash as a real") << "cashBalance" << QByteArray("150.5") << true;
        QTest::newRow("opening cash as text") << "cashBalance" << QByteArray(R"("150.5")") << true;
        QTest::newRow("opening cash null") << "cashBalance" << QByteArray("null") << false;
        QTest::newRow("no opening cash") << "cashBalance" << QByteArray() << false;
        QTest::newRow("amount not a number") << "missing" << QByteArray(R"("n/a")") << false;
        QTest::newRow("payment written as a real")
            << "drawerBalancePayments"
            << QByteArray(R"([{"paymentCode":"Cash","description":"Efectivo","value":12.0}])")
            << true;
        // Stricter than the opening cash, which may be an integer. One payment in the wrong form
        // makes the whole drawer fail, not just its list.
        QTest::newRow("payment written as an integer")
            << "drawerBalancePayments"
            << QByteArray(R"([{"paymentCode":"Cash","description":"Efectivo","value":12}])")
            << false;
        QTest::newRow("no user filter") << "drawerBalanceUsers" << QByteArray() << true;
        QTest::newRow("no credit cards") << "documentsCreditCards" << QByteArray() << true;
        QTest::newRow("no payment filter") << "paymentType" << QByteArray() << true;
        QTest::newRow("no document filter") << "documentType" << QByteArray() << true;
        QTest::newRow("no closed flag") << "isClosed" << QByteArray() << false;
        QTest::newRow("no metadata") << "metadata" << QByteArray() << false;
        QTest::newRow("document without type")
            << "documents" << QByteArray(R"([{"id":1}])") << false;
        // The broken part is one level down: a user that does not decode makes the drawer fail
        // too.
        QJsonObject user = SampleRecords::user();
        user.remove("orderNumber");
        QTest::newRow("user without order number") << "user" << text(user) << false;
    }
    void reading() {
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        const QByteArray body = key.isEmpty() ? text(drawer()) : withKey(drawer(), key, value);
        QCOMPARE(SampleRecords::decodes<DrawerBalanceStateModel>(body), decodes);
    }

    void values() {
        const auto model = Json::decode<DrawerBalanceStateModel>(text(drawer()));
        QVERIFY(model);
        QCOMPARE(model->cashBalance, 150.0);
        // Sent as the text "480.75" but held as a number; the same goes for the credit notes, sent
        // as "0".
        QCOMPARE(model->total, 480.75);
        QCOMPARE(model->creditNotesTotal, 0.0);
        QCOMPARE(model->documents.first().invoiceNumber, QStringLiteral("001-001-000017"));
        QCOMPARE(model->drawerBalancePayments.first().value, 80.5);
        QCOMPARE(model->drawerBalanceUsers->first().name, QStringLiteral("Ana"));
        QCOMPARE(model->documentType, std::optional<QString>("IN"));

        // Removes six keys from a fresh sample. The drawer has to decode all the same, with empty
        // optionals in place of invented defaults.
        const auto bare = Json::decode<DrawerBalanceStateModel>(text([] {
            QJsonObject object = drawer();
            for (const char *key : {"drawerBalanceUsers", "documentsCreditCards", "paymentType",
                                    "documentType", "paymentOrder", "selectedUser"})
                object.remove(key);
            return object;
        }()));
        QVERIFY(bare);
        QVERIFY(!bare->drawerBalanceUsers && !bare->documentsCreditCards && !bare->paymentType &&
                !bare->documentType);
        QVERIFY(*bare != *model);
    }

    // What left the drawer and the cash counted come when the server says
    // them; without them the drawer reads with none.
    void refundsAndTheCashCounted() {
        QJsonObject answer = drawer();
        answer["drawerBalanceRefunds"] = QJsonArray{
            QJsonObject{{"paymentCode", "Cash"}, {"description", "Cash refund"}, {"value", 1.5}}};
        answer["countedCash"] = 31.3;
        answer["cashDifference"] = -0.03;
        const auto read = Json::decode<DrawerBalanceStateModel>(text(answer));
        QVERIFY(read);
        // A missing refund list reads as an empty list, while the two cash amounts read as empty
        // optionals. That keeps "not counted" apart from a count of 0.
        QCOMPARE(read->drawerBalanceRefunds,
                 (QList<DrawerBalancePaymentsModel>{{"Cash", "Cash refund", 1.5}}));
        QCOMPARE(read->countedCash, std::optional<double>(31.3));
        QCOMPARE(read->cashDifference, std::optional<double>(-0.03));
        const auto bare = Json::decode<DrawerBalanceStateModel>(text(drawer()));
        QVERIFY(bare);
        QVERIFY(bare->drawerBalanceRefunds.isEmpty() && !bare->countedCash &&
                !bare->cashDifference);
    }

    void writing() {
        const auto model = Json::decode<DrawerBalanceStateModel>(text(drawer()));
        QVERIFY(model);
        const QByteArray written = Json::encode(*model);
        QVERIFY(written.startsWith(R"({"user":{"id":)"));
        // The sample's date has no milliseconds; writing always adds them, so the text is not
        // identical to what was read.
        QVERIFY(written.contains(R"("date":"2025-03-05T00:00:00.000","documents":[{"id":17,)"));
        // Whatever form came in, amounts go out as JSON numbers with a decimal: 150 becomes 150.0,
        // and the text total becomes 480.75.
        QVERIFY(written.contains(R"("cashBalance":150.0,"total":480.75,)"));
        QVERIFY(written.contains(R"("isClosed":false,"missing":0.0,"leftOver":1.25,)"
                                 R"("totalOffset":1.25,"totalCashClosing":230.5,)"));
        // Then what left the drawer and the cash counted, which a server may leave out.
        QVERIFY(written.endsWith(
            R"("drawerBalanceRefunds":[],"countedCash":null,"cashDifference":null})"));
        const JsonNode node = Json::parse(written);
        // The sample's 21 keys plus the three refund and counting keys make 24. Empty values are
        // written too, so the count does not depend on the content, but a new field changes it.
        QCOMPARE(node.size(), std::size_t(24));
    }

    void startingValue() {
        const QDateTime now(QDate(2025, 3, 5), QTime(8, 0));
        // Fixes the time, so that the date of the starting value can be compared exactly.
        Clock::setSource([now] { return now; });
        const DrawerBalanceStateModel initial = DrawerBalanceStateModel::initial();
        QCOMPARE(initial.user, UserModel::empty());
        QCOMPARE(initial.date, now);
        QCOMPARE(initial.metadata, PaginationMetadataModel::initial());
        QVERIFY(initial.documents.isEmpty() && initial.drawerBalancePayments.isEmpty());
        // isClosed is a plain flag that starts as false; the others are optionals that have to
        // start without a value.
        QVERIFY(!initial.isClosed && !initial.paymentOrder && !initial.drawerBalanceUsers &&
                !initial.selectedUser && !initial.documentsCreditCards && !initial.paymentType &&
                !initial.documentType);
        QCOMPARE(initial.totalCashClosing, 0.0);
    }

    void sortDirections() {
        // Keys are matched by case, so "ASC" is not a direction. Reading with value() adds no
        // entry for an unknown key, unlike operator[] on a map that can be changed.
        const QMap<QString, QString> &directions = DrawerBalanceStateModel::sortableAttributes();
        QCOMPARE(directions.size(), 2);
        QCOMPARE(directions.value("desc"), QStringLiteral("desc"));
        QCOMPARE(directions.value("asc"), QStringLiteral("asc"));
        QVERIFY(!directions.contains("Code"));
        QVERIFY(!directions.contains("ASC"));
    }
};

QTEST_GUILESS_MAIN(TestDrawerStates)
#include "tst_drawer_states.moc"
