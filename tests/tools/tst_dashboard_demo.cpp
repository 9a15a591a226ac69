#include "demo_server_process.h"
#include "raw_exchange.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>

namespace {
const QString cashierId = QStringLiteral("8f3c2a10-0002-4c1e-9a51-3d2b7e6f0a02");
const QString adminId = QStringLiteral("8f3c2a10-0001-4c1e-9a51-3d2b7e6f0a01");

QByteArray json(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Equal to the cent.
bool near(double actual, double expected) {
    return std::llround(actual * 100) == std::llround(expected * 100);
}

// The sample shop's live invoices (the fourth is invalidated), in the two
// months the seed is moved to: two last month, two this month; its amounts
// kept to the cent (6.325 and 9.0225 in the seed file).
constexpr double lastMonthSales = 18.4 + 6.33;
constexpr double thisMonthSales = 8.34 + 9.02;
// The cash given back by its credit notes, all of this month.
constexpr double refunds = 2.3 + 3.74 + 3.51;
} // namespace

// The demo server's statistics, computed from the sample shop's invoices,
// payments and orders, whose dates the seed keeps in this month and the last.
class TestDashboardDemo : public QObject {
    Q_OBJECT
private:
    DemoServerProcess _server;
    QHash<QString, QString> _tokens;

    QString token(const QString &user, const QString &password) {
        if (!_tokens.contains(user))
            _tokens.insert(user, rawExchange("POST", _server.api("/authentication/login"),
                                             json({{"username", user}, {"password", password}}))
                                     .json()
                                     .value("token")
                                     .toString());
        return _tokens.value(user);
    }
    RawAnswer stats(const QString &path, const QJsonObject &body, const QString &user,
                    const QString &password) {
        return rawExchange("POST", _server.api(path), json(body), token(user, password));
    }
    RawAnswer admin(const QJsonObject &body = {}) {
        return stats("/Dashboard/GetStatsAdmin", body, "admin", "Admin-2026");
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(_server.start()); }

    // Without dates: from the first day of last month to today, every user.
    void theShopsFiguresOfThisMonthAndTheLast() {
        const RawAnswer answer = admin();
        QCOMPARE(answer.status, 200);
        const QJsonObject figures = answer.json();
        const QDate today = QDate::currentDate();
        const QDate lastMonth = today.addMonths(-1);
        QCOMPARE(QDateTime::fromString(figures["initialDate"].toString(), Qt::ISODate).date(),
                 QDate(lastMonth.year(), lastMonth.month(), 1));
        QCOMPARE(QDateTime::fromString(figures["finalDate"].toString(), Qt::ISODate).date(), today);

        const QJsonArray months = figures["monthlySales"].toArray();
        QCOMPARE(months.size(), 2);
        QCOMPARE(months[0]["month"].toInt(), lastMonth.month());
        QCOMPARE(months[1]["month"].toInt(), today.month());
        QVERIFY(near(months[0]["income"].toDouble(), lastMonthSales));
        QVERIFY(near(months[1]["income"].toDouble(), thisMonthSales));

        QVERIFY(near(figures["totalInvoices"].toDouble(), lastMonthSales + thisMonthSales));
        // The payments of those invoices, by form.
        QVERIFY(near(figures["totalCash"].toDouble(), 18.4 + 4.17));
        QVERIFY(near(figures["totalCreditCard"].toDouble(), 6.33));
        QVERIFY(near(figures["totalCheck"].toDouble(), 9.02));
        QVERIFY(near(figures["totalWireTransfer"].toDouble(), 4.17));
        // What was collected less what went back, which is its own figure.
        QVERIFY(near(figures["totalRefunds"].toDouble(), refunds));
        QVERIFY(near(figures["refundCash"].toDouble(), refunds));
        QCOMPARE(figures["refundCreditCard"].toDouble(), 0.0);
        QVERIFY(
            near(figures["totalCollected"].toDouble(), lastMonthSales + thisMonthSales - refunds));
        QCOMPARE(figures["newClients"].toInt(), 4);
        QVERIFY(figures["totalOrders"].toDouble() > 0);

        // The best sellers, best first, with pictures the client can fetch.
        const QJsonArray products = figures["dashboardProducts"].toArray();
        QVERIFY(!products.isEmpty() && products.size() <= 5);
        for (qsizetype i = 1; i < products.size(); ++i)
            QVERIFY(products[i - 1]["sells"].toDouble() >= products[i]["sells"].toDouble());
        QVERIFY(products[0]["photo"].toString().startsWith(_server.url()));

        QCOMPARE(figures["companyUsers"].toArray().size(), 4);
        QCOMPARE(figures["selectedUsers"].toArray(), QJsonArray());
    }

    // Narrowed to chosen users by id; the answer names them.
    void narrowedToChosenUsers_data() {
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<double>("invoices");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("the cashier, who made every sale")
            << QStringList{cashierId} << lastMonthSales + thisMonthSales
            << QStringList{"José Luis Paredes Núñez"};
        QTest::newRow("the administrator, who sold nothing")
            << QStringList{adminId} << 0.0 << QStringList{"Gabriela Salazar Ortiz"};
        QTest::newRow("both") << QStringList{adminId, cashierId} << lastMonthSales + thisMonthSales
                              << QStringList{"Gabriela Salazar Ortiz", "José Luis Paredes Núñez"};
    }
    void narrowedToChosenUsers() {
        QFETCH(QStringList, users);
        QFETCH(double, invoices);
        QFETCH(QStringList, names);
        const RawAnswer answer =
            admin({{"users", QJsonArray::fromStringList(users)}, {"selectedUsers", QJsonArray()}});
        QCOMPARE(answer.status, 200);
        QVERIFY(near(answer.json()["totalInvoices"].toDouble(), invoices));
        QCOMPARE(answer.json()["selectedUsers"].toArray(), QJsonArray::fromStringList(names));
    }

    // A period of the user's choosing, days included whole at both ends.
    void aChosenPeriod() {
        const QDate today = QDate::currentDate();
        const QDate first(today.year(), today.month(), 1);
        const RawAnswer answer =
            admin({{"initialDate", QDateTime(first, QTime(0, 0)).toString(Qt::ISODate)},
                   {"finalDate", QDateTime(today, QTime(0, 0)).toString(Qt::ISODate)}});
        QCOMPARE(answer.status, 200);
        QVERIFY(near(answer.json()["totalInvoices"].toDouble(), thisMonthSales));
        QCOMPARE(answer.json()["monthlySales"].toArray().size(), 1);
        // A start after the end counts nothing.
        const RawAnswer reversed =
            admin({{"initialDate", QDateTime(today, QTime(0, 0)).toString(Qt::ISODate)},
                   {"finalDate", QDateTime(first.addDays(-1), QTime(0, 0)).toString(Qt::ISODate)}});
        QCOMPARE(reversed.status, 200);
        QCOMPARE(reversed.json()["totalInvoices"].toDouble(), 0.0);
    }

    // The signed-in user's own figures: the cashier's sales, none of the
    // administrator's; the kitchen has no dashboard.
    void eachUsersOwnFigures() {
        const RawAnswer cashier = stats("/Dashboard/GetStats", {}, QStringLiteral("cajero"),
                                        QStringLiteral("Cajero-2026"));
        QCOMPARE(cashier.status, 200);
        QVERIFY(near(cashier.json()["totalInvoices"].toDouble(), lastMonthSales + thisMonthSales));
        QCOMPARE(cashier.json()["products"].toArray(), QJsonArray());
        QCOMPARE(cashier.json()["invoicesDone"].toInt(), 4);
        const RawAnswer own =
            stats("/Dashboard/GetStats", {}, QStringLiteral("admin"), QStringLiteral("Admin-2026"));
        QCOMPARE(own.status, 200);
        QCOMPARE(own.json()["totalInvoices"].toDouble(), 0.0);
        QCOMPARE(stats("/Dashboard/GetStats", {}, QStringLiteral("cocina"),
                       QStringLiteral("Cocina-2026"))
                     .status,
                 403);
        QCOMPARE(stats("/Dashboard/GetStatsAdmin", {}, QStringLiteral("cajero"),
                       QStringLiteral("Cajero-2026"))
                     .status,
                 403);
    }

    // What a real server would refuse, it refuses.
    void refusals_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        const QString users = QStringLiteral("/Dashboard/GetStatsAdmin");
        const QString own = QStringLiteral("/Dashboard/GetStats");
        QTest::newRow("a date that is not one") << users << QJsonObject{{"initialDate", "ayer"}};
        QTest::newRow("an unknown user") << users << QJsonObject{{"users", QJsonArray{"nadie"}}};
        QTest::newRow("a user that is not a text")
            << users << QJsonObject{{"users", QJsonArray{7}}};
        QTest::newRow("users that are no list") << users << QJsonObject{{"users", "nadie"}};
        QTest::newRow("chosen names that are no list")
            << users << QJsonObject{{"selectedUsers", 3}};
        QTest::newRow("a date that is a number") << users << QJsonObject{{"finalDate", 20260101}};
        QTest::newRow("an own start that is not a date")
            << own << QJsonObject{{"initialDate", "ayer"}};
        QTest::newRow("an own end that is a flag") << own << QJsonObject{{"finalDate", true}};
    }
    void refusals() {
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QCOMPARE(stats(path, body, "admin", "Admin-2026").status, 422);
    }
};

QTEST_MAIN(TestDashboardDemo)
#include "tst_dashboard_demo.moc"
