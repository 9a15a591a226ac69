// The server's own throttle, named from its folder as the server names it.
#include "demo_server_calls.h"
#include "http/sign_in_throttle.h"
#include "postgres_cluster.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>
#include <vector>

namespace {
using DemoServerCalls::json;
using DemoServerCalls::signIn;

struct Answer {
    int status = 0;
    QByteArray body;
};

// Requests sent all at once, and their answers once every one has come.
class Burst {
public:
    void add(const QByteArray &verb, const QString &url, const QString &token,
             const QByteArray &body = {}) {
        QNetworkRequest request{QUrl(url)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        _replies.emplace_back(verb == "GET" ? _network.get(request) : _network.post(request, body));
    }
    bool finished() const {
        return std::all_of(_replies.cbegin(), _replies.cend(),
                           [](const auto &reply) { return reply->isFinished(); });
    }
    // Read once, when every answer has come.
    const QList<Answer> &answers() const {
        if (_answers.isEmpty()) {
            for (const auto &reply : _replies)
                _answers.append({reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                 reply->readAll()});
        }
        return _answers;
    }
    // How many answers have `status`.
    qsizetype count(int status) const {
        qsizetype found = 0;
        for (const Answer &answer : answers())
            found += answer.status == status ? 1 : 0;
        return found;
    }

private:
    QNetworkAccessManager _network;
    std::vector<std::unique_ptr<QNetworkReply>> _replies;
    mutable QList<Answer> _answers;
};

QByteArray orderBody(double units) {
    return json({{"clientId", 5},
                 {"products",
                  QJsonArray{QJsonObject{
                      {"productId", 1}, {"quantity", units}, {"price", 2.5}, {"discount", 0}}}}});
}

QJsonArray lines(double units) {
    return {QJsonObject{{"productId", 1}, {"quantity", units}, {"price", 1.5}, {"discount", 0}}};
}

RawAnswer signInAt(const DemoServerProcess &server, const QString &user, const QString &password) {
    return rawExchange("POST", server.api("/authentication/login"),
                       json({{"username", user}, {"password", password}}));
}

QString today() {
    return QDate::currentDate().toString(Qt::ISODate) + "T00:00:00Z";
}
} // namespace

// Two servers on one PostgreSQL database, as a shop with two machines or a
// chain runs them behind a load balancer, each taking half of a burst of
// concurrent clients: what one checks before it writes holds while the other
// writes too. Skipped where no PostgreSQL cluster can be started.
class TestDemoServerSharedDatabase : public QObject {
    Q_OBJECT
private:
    PostgresCluster _cluster;
    std::unique_ptr<DemoServerProcess> _first;
    std::unique_ptr<DemoServerProcess> _second;
    QString _firstToken;
    QString _secondToken;

    // The server and token of the `i`th request of a burst: every other one.
    const DemoServerProcess &server(int i) const { return i % 2 == 0 ? *_first : *_second; }
    const QString &token(int i) const { return i % 2 == 0 ? _firstToken : _secondToken; }

private Q_SLOTS:
    void initTestCase() {
        QString why;
        if (!_cluster.start(&why))
            QSKIP(qPrintable(QStringLiteral("no PostgreSQL server to test with: ") + why));
        QVERIFY2(_cluster.createDatabase(QStringLiteral("shop"), &why), qPrintable(why));
        const QStringList options{QStringLiteral("--data"),
                                  _cluster.connection(QStringLiteral("shop"))};
        _first = std::make_unique<DemoServerProcess>(options);
        _second = std::make_unique<DemoServerProcess>(options);
        // Both make the tables and fill the new database at once: one does.
        QVERIFY(_first->launch() && _second->launch());
        QVERIFY(_first->awaitAddress());
        QVERIFY(_second->awaitAddress());
        _firstToken = signIn(*_first);
        _secondToken = signIn(*_second);
        QVERIFY(!_firstToken.isEmpty() && !_secondToken.isEmpty());
        const auto clients = [](const DemoServerProcess &server, const QString &token) {
            const QJsonObject page =
                rawExchange("GET", server.api("/clients?page=1"), {}, token).json();
            return page.value("metadata").toObject().value("totalCount").toInt();
        };
        QCOMPARE(clients(*_first, _firstToken), clients(*_second, _secondToken));
    }

    // Each new order takes an identifier and a number of its own.
    void concurrentOrdersTakeTheirOwnIdentifiersAndNumbers() {
        Burst burst;
        for (int i = 0; i < 100; ++i)
            burst.add("POST", server(i).api("/orders/create"), token(i), orderBody(1));
        QTRY_VERIFY_WITH_TIMEOUT(burst.finished(), 60000);
        QSet<qint64> ids;
        QSet<QString> numbers;
        for (const Answer &answer : burst.answers()) {
            QCOMPARE(answer.status, 200);
            const qint64 id = answer.body.toLongLong();
            ids.insert(id);
            numbers.insert(rawExchange("GET",
                                       _first->api(QStringLiteral("/orders/order/%1").arg(id)), {},
                                       _firstToken)
                               .json()["numberOrder"]
                               .toString());
        }
        QCOMPARE(ids.size(), 100);
        QCOMPARE(numbers.size(), 100);
    }

    // A line of two units is served twice, however many kitchens press at once.
    void aLineIsServedNoMoreThanItsUnits() {
        const RawAnswer created =
            rawExchange("POST", _first->api("/orders/create"), orderBody(2), _firstToken);
        QCOMPARE(created.status, 200);
        const qint64 orderId = created.body.toLongLong();
        const auto line = [&] {
            const QJsonObject board =
                rawExchange("POST", _second->api("/Kitchen/fetchOrders"), "{}", _secondToken)
                    .json();
            for (const QJsonValue &order : board["orders"].toArray()) {
                if (order["id"].toInteger() == orderId)
                    return order["orderDetails"][0].toObject();
            }
            return QJsonObject();
        };
        const QJsonObject waiting = line();
        QVERIFY(!waiting.isEmpty());
        Burst burst;
        for (int i = 0; i < 8; ++i)
            burst.add("POST", server(i).api("/Kitchen/updateOrder"), token(i),
                      json({{"id", waiting["id"]}, {"productId", waiting["productId"]}}));
        QTRY_VERIFY_WITH_TIMEOUT(burst.finished(), 30000);
        QCOMPARE(burst.count(200), 2);
        QCOMPARE(burst.count(422), 6);
        // Served whole, it leaves the board.
        QVERIFY(line().isEmpty());
    }

    // A sign-in made at one server holds at the other: its token, its
    // renewal, the end of a replayed one and the sign-out.
    void aSignInHoldsAtEveryServer() {
        const QJsonObject pair = signInAt(*_first, "cajero", "Cajero-2026").json();
        const QString currentUser = QStringLiteral("/authentication/CurrentUser");
        QCOMPARE(rawExchange("GET", _second->api(currentUser), {}, pair["token"].toString()).status,
                 200);
        const RawAnswer renewed =
            rawExchange("POST", _second->api("/authentication/refreshToken"),
                        json({{"token", pair["token"]}, {"refreshToken", pair["refreshToken"]}}));
        QCOMPARE(renewed.status, 200);
        const QString token = renewed.json()["token"].toString();
        QCOMPARE(rawExchange("GET", _first->api(currentUser), {}, token).status, 200);
        // The used refresh token again, at the other server: a copy, which
        // ends the sign-in on both.
        QCOMPARE(rawExchange("POST", _first->api("/authentication/refreshToken"),
                             json({{"refreshToken", pair["refreshToken"]}}))
                     .status,
                 401);
        QCOMPARE(rawExchange("GET", _second->api(currentUser), {}, token).status, 401);

        const QJsonObject again = signInAt(*_second, "cajero", "Cajero-2026").json();
        QCOMPARE(rawExchange("POST", _first->api("/authentication/logout"),
                             json({{"refreshToken", again["refreshToken"]}}))
                     .status,
                 200);
        QCOMPARE(
            rawExchange("GET", _second->api(currentUser), {}, again["token"].toString()).status,
            401);
    }

    // Wrong passwords spread over both servers count as on one: the guesser
    // waits after the same number of them. Counted by each server apart, the
    // first ten would all be let through.
    void wrongPasswordsCountOnEveryServer() {
        QList<int> statuses;
        for (int i = 0; i < 10 && !statuses.contains(429); ++i)
            statuses.append(signInAt(server(i), "mesero", "not-the-password").status);
        // Each further failure doubles the wait: the first to come within it is refused.
        QCOMPARE(statuses.mid(0, SignInThrottle::freePerName + 1),
                 QList<int>(SignInThrottle::freePerName + 1, 401));
        QVERIFY2(statuses.contains(429), qPrintable(QString::number(statuses.size())));
    }

    // A server that stops while it holds the database's write lock (here the
    // test, holding it from a connection of its own) holds another server's
    // writes and sign-ins only for that server's --write-wait: they answer
    // 503 and its /health says it cannot write, while reads go on; once the
    // lock is let go, it writes again.
    void aStalledPeerHoldsTheOthersABoundedTime() {
        DemoServerProcess bounded(
            {"--data", _cluster.connection(QStringLiteral("shop")), "--write-wait", "1"});
        QVERIFY(bounded.start());
        const QString token = signIn(bounded);
        QVERIFY(!token.isEmpty());
        const QUrl place(_cluster.connection(QStringLiteral("shop")));
        {
            QSqlDatabase peer = QSqlDatabase::addDatabase("QPSQL", "stalled-peer");
            peer.setHostName(place.host());
            peer.setPort(place.port());
            peer.setUserName(place.userName());
            peer.setDatabaseName(place.path().mid(1));
            QVERIFY2(peer.open(), qPrintable(peer.lastError().text()));
            // The lock every server takes for a write ("KELO").
            QVERIFY(QSqlQuery(peer).exec("SELECT pg_advisory_lock(1262832719)"));
            const RawAnswer order =
                rawExchange("POST", bounded.api("/orders/create"), orderBody(1), token);
            QCOMPARE(order.status, 503);
            QCOMPARE(signInAt(bounded, "cajero", "Cajero-2026").status, 503);
            const RawAnswer health = rawExchange("GET", bounded.url() + "/health");
            QCOMPARE(health.status, 503);
            QCOMPARE(health.json().value("writes").toBool(true), false);
            QCOMPARE(rawExchange("GET", bounded.api("/clients?page=1"), {}, token).status, 200);
            QVERIFY(QSqlQuery(peer).exec("SELECT pg_advisory_unlock(1262832719)"));
            peer.close();
        }
        QSqlDatabase::removeDatabase("stalled-peer");
        QCOMPARE(rawExchange("POST", bounded.api("/orders/create"), orderBody(1), token).status,
                 200);
        QCOMPARE(rawExchange("GET", bounded.url() + "/health").status, 200);
    }

    // However many refunds of one invoice reach the two servers at once, the
    // invoice gives back what it was paid, once.
    void anInvoiceIsRefundedOnce() {
        const RawAnswer paid = rawExchange("POST", _first->api("/invoices/create"),
                                           json({{"clientId", 5},
                                                 {"products", lines(2)},
                                                 {"total", 0.0},
                                                 {"paymentType", "Cash"},
                                                 {"valuePaid", 1000.0},
                                                 {"orderIds", QJsonArray()}}),
                                           _firstToken);
        QCOMPARE(paid.status, 200);
        const qint64 invoice = paid.json()["invoiceHeaderId"].toInteger();
        const double total = paid.json()["total"].toDouble();
        Burst burst;
        for (int i = 0; i < 8; ++i)
            burst.add("POST", server(i).api("/creditnotes/create"), token(i),
                      json({{"invoiceHeaderId", invoice},
                            {"clientId", 5},
                            {"products", lines(2)},
                            {"total", total},
                            {"paymentType", "Cash"},
                            {"valuePaid", total},
                            {"noteCreditId", QJsonValue::Null}}));
        QTRY_VERIFY_WITH_TIMEOUT(burst.finished(), 30000);
        QCOMPARE(burst.count(200), 1);
        QCOMPARE(burst.count(422), 7);
        for (const Answer &answer : burst.answers()) {
            if (answer.status != 200)
                continue;
            const qint64 note = QJsonDocument::fromJson(answer.body)["invoiceHeaderId"].toInteger();
            const QJsonObject refund =
                rawExchange("GET",
                            _second->api(QStringLiteral("/creditnotes/Payment/%1").arg(note)), {},
                            _secondToken)
                    .json();
            QCOMPARE(refund["valuePaid"].toDouble(), total);
        }
    }

    // A cashier's drawer closes once, whichever server the presses reach.
    void aDrawerIsClosedOnce() {
        QCOMPARE(rawExchange("POST", _first->api("/DrawerBalance/SaveBalance"),
                             R"({"balance":50,"missing":0,"leftOver":0})", _firstToken)
                     .status,
                 200);
        Burst burst;
        for (int i = 0; i < 6; ++i)
            burst.add("POST", server(i).api("/DrawerBalance/CloseCashBox"), token(i),
                      json({{"date", today()}}));
        QTRY_VERIFY_WITH_TIMEOUT(burst.finished(), 30000);
        QCOMPARE(burst.count(200), 1);
        QCOMPARE(burst.count(409), 5);
    }
};

QTEST_GUILESS_MAIN(TestDemoServerSharedDatabase)
#include "tst_demo_server_shared_database.moc"
