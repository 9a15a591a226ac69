#include "demo_server_calls.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
using DemoServerCalls::listedOrders;

QByteArray loginBody(const QString &user, const QString &password) {
    return QJsonDocument(QJsonObject{{"username", user}, {"password", password}}).toJson();
}

QString signIn(const DemoServerProcess &server) {
    return rawExchange("POST", server.api("/authentication/login"),
                       loginBody("cajero", "Cajero-2026"))
        .json()
        .value("token")
        .toString();
}

QByteArray orderBody(int units) {
    return QJsonDocument(QJsonObject{{"clientId", 5},
                                     {"products", QJsonArray{QJsonObject{{"productId", 1},
                                                                         {"quantity", units},
                                                                         {"price", 2.5},
                                                                         {"discount", 0}}}}})
        .toJson();
}

} // namespace

// The demo server's database file: what the server acknowledged is there
// after a restart, even after the process was killed in the middle of writes,
// and a data file of the earlier kind (one JSON document) becomes the database.
class TestDemoServerData : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _folder;

private Q_SLOTS:
    void initTestCase() { QVERIFY(_folder.isValid()); }

    void keepsItsDataAcrossRestarts() {
        const QString data = _folder.filePath(QStringLiteral("restarts.db"));
        qint64 id = 0;
        {
            DemoServerProcess server({QStringLiteral("--data"), data});
            QVERIFY(server.start());
            const RawAnswer created =
                rawExchange("POST", server.api("/orders/create"), orderBody(3), signIn(server));
            QCOMPARE(created.status, 200);
            id = created.body.toLongLong();
            server.kill();
        }
        QFile file(data);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(16).startsWith("SQLite format 3"));

        DemoServerProcess again({QStringLiteral("--data"), data});
        QVERIFY(again.start());
        const RawAnswer order = rawExchange(
            "GET", again.api(QStringLiteral("/orders/order/%1").arg(id)), {}, signIn(again));
        QCOMPARE(order.status, 200);
        const QJsonObject edited = order.json();
        QCOMPARE(edited["products"][0]["quantity"].toDouble(), 3.0);
    }

    // Orders are sent ten at a time and the server is killed while some are
    // still on their way: each one answered before is there after.
    void aKilledServerLosesNoAcknowledgedWrite() {
        const QString data = _folder.filePath(QStringLiteral("killed.db"));
        QSet<qint64> acknowledged;
        for (int round = 0; round < 5; ++round) {
            DemoServerProcess server({QStringLiteral("--data"), data});
            QVERIFY(server.start());
            const QString token = signIn(server);
            QNetworkAccessManager network;
            std::vector<std::unique_ptr<QNetworkReply>> replies;
            for (int i = 0; i < 10; ++i) {
                QNetworkRequest request{QUrl(server.api("/orders/create"))};
                request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
                request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
                replies.emplace_back(network.post(request, orderBody(i + 1)));
            }
            // Killed as soon as a few are answered, with the rest in flight.
            const auto answered = [&replies] {
                return std::count_if(replies.cbegin(), replies.cend(),
                                     [](const auto &reply) { return reply->isFinished(); });
            };
            QTRY_VERIFY_WITH_TIMEOUT(answered() >= 1 + round, 10000);
            server.kill();
            QTRY_COMPARE_WITH_TIMEOUT(answered(), qsizetype(replies.size()), 10000);
            for (const auto &reply : replies) {
                if (reply->error() == QNetworkReply::NoError &&
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
                    acknowledged.insert(reply->readAll().toLongLong());
            }
        }
        QVERIFY(!acknowledged.isEmpty());
        DemoServerProcess after({QStringLiteral("--data"), data});
        QVERIFY(after.start());
        const QSet<qint64> listed = listedOrders(after, signIn(after));
        for (qint64 id : acknowledged)
            QVERIFY2(listed.contains(id), qPrintable(QString::number(id)));
    }

    void anEarlierDataFileBecomesTheDatabase() {
        QFile seed(QStringLiteral(KELO_DEMO_SEED));
        QVERIFY(seed.open(QIODevice::ReadOnly));
        QJsonObject content = QJsonDocument::fromJson(seed.readAll()).object();
        QJsonObject company = content["company"].toObject();
        company["name"] = QStringLiteral("Cafetería de Antes");
        content["company"] = company;
        const QString data = _folder.filePath(QStringLiteral("earlier.json"));
        QFile earlier(data);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(QJsonDocument(content).toJson());
        earlier.close();

        DemoServerProcess server({QStringLiteral("--data"), data});
        QVERIFY(server.start());
        const RawAnswer me =
            rawExchange("GET", server.api("/authentication/CurrentUser"), {}, signIn(server));
        const QJsonObject user = me.json();
        QCOMPARE(user["user"]["company"]["name"].toString(), QStringLiteral("Cafetería de Antes"));
        QVERIFY(QFile::exists(data + QStringLiteral(".json-backup")));
    }
};

QTEST_MAIN(TestDemoServerData)
#include "tst_demo_server_data.moc"
