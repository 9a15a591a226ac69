/*
 * Runs the demo server as a process on a PostgreSQL cluster started for the test, and holds its
 * answers against those of a second server on SQLite. Answers are parsed, stripped of what
 * legitimately differs, and walked side by side so that a failure names the first field that is
 * not equal. The list tests depend on their order: the first starts both servers and signs in, and
 * the later ones reuse them with whatever data has been written since. The other tests make a
 * database of their own within the shared cluster. The last one stops that cluster and brings it
 * back.
 */
#include "demo_server_calls.h"
#include "interrupted_import.h"
#include "postgres_cluster.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {
using DemoServerCalls::json;
using DemoServerCalls::signIn;

// Rebuilds the value without "createdAt" at any depth: {"id":8,"createdAt":"…"} becomes {"id":8}.
// Two servers store the same write at different moments, so that field can never be compared.
QJsonValue withoutTimes(const QJsonValue &value) {
    if (value.isArray()) {
        QJsonArray items;
        for (const QJsonValue &item : value.toArray())
            items.append(withoutTimes(item));
        return items;
    }
    if (!value.isObject())
        return value;
    QJsonObject object;
    const QJsonObject original = value.toObject();
    for (auto it = original.begin(); it != original.end(); ++it) {
        if (it.key() != QLatin1String("createdAt"))
            object.insert(it.key(), withoutTimes(it.value()));
    }
    return object;
}

// A list answer without what depends on the moment or the server that made
// it: the times, and the server's address in the pictures' addresses.
QJsonValue comparable(const RawAnswer &answer, const DemoServerProcess &server) {
    // The address is replaced in the raw text, before parsing, so it is caught inside longer
    // strings too, such as a picture's address.
    const QByteArray body = answer.text().replace(server.url(), QStringLiteral("SERVER")).toUtf8();
    return withoutTimes(QJsonDocument::fromJson(body).object());
}

// A JSON document holds an array or an object, not a bare value, so the value is wrapped: 5 prints
// as [5].
QString compact(const QJsonValue &value) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
}

// Where two answers first differ, as "path: one | other"; empty when they do not.
QString firstDifference(const QJsonValue &one, const QJsonValue &other, const QString &path = {}) {
    // Equal parts end the search at once, so the walk goes down only where something differs.
    if (one == other)
        return {};
    if (one.isObject() && other.isObject()) {
        const QJsonObject a = one.toObject();
        const QJsonObject b = other.toObject();
        // Keys of both sides are visited, so a field that only one answer has is found too:
        // value() gives undefined for the other, which equals no stored value, not even null.
        QStringList keys = a.keys() + b.keys();
        keys.removeDuplicates();
        for (const QString &key : keys) {
            const QString found = firstDifference(a.value(key), b.value(key), path + u'.' + key);
            if (!found.isEmpty())
                return found;
        }
    }
    // Arrays of different length are not compared item by item, since one missing row would make
    // every later row look different; they are reported whole below.
    if (one.isArray() && other.isArray() && one.toArray().size() == other.toArray().size()) {
        for (qsizetype i = 0; i < one.toArray().size(); ++i) {
            // The path grows with each level, so a difference reads like ".orders[0].order.total:
            // [5] | [6]".
            const QString found = firstDifference(one.toArray().at(i), other.toArray().at(i),
                                                  path + QStringLiteral("[%1]").arg(i));
            if (!found.isEmpty())
                return found;
        }
    }
    // Reached by plain values, by values of different kinds and by arrays of unequal length. Each
    // side is cut at 300 characters to keep the failure message readable.
    return path + QStringLiteral(": ") + compact(one).left(300) + QStringLiteral(" | ") +
           compact(other).left(300);
}

// One write to be sent alike to both servers. The body is an object for most paths and an array
// for an import.
struct Step {
    QByteArray verb;
    QString path;
    QJsonObject body;
    QJsonArray rows = {}; // an import's body instead
    // Rows win when there are any; an empty array means the object is the body.
    QByteArray sent() const {
        return rows.isEmpty() ? json(body) : QJsonDocument(rows).toJson(QJsonDocument::Compact);
    }
};

// Writes of every kind a list shows: a client, renamed; orders with lines,
// one changed and one cancelled; a seller; an import of clients.
QList<Step> writes() {
    // Makes one order line; price and discount are the same throughout, so only product and
    // quantity tell the lines apart.
    const auto line = [](int product, double quantity) {
        return QJsonObject{
            {"productId", product}, {"quantity", quantity}, {"price", 2.5}, {"discount", 0}};
    };
    // The order of the steps matters. Client 31 is the one the first step creates, as the later
    // rename of 31 with the same key shows, and the orders for it need it to exist. Seller V777 is
    // likewise created before the import names it. The steps therefore hold only on a newly filled
    // database.
    return {
        {"POST",
         "/clients/create",
         {{"key", "1710034065"},
          {"ruc", "1710034065"},
          {"name", "Ñusta Ábalos Jiménez"},
          {"city", "Otavalo"}}},
        {"POST",
         "/orders/create",
         {{"clientId", 31}, {"products", QJsonArray{line(1, 2), line(17, 1.5)}}}},
        {"POST", "/orders/create", {{"clientId", 13}, {"products", QJsonArray{line(3, 1)}}}},
        {"POST",
         "/clients/update",
         {{"id", 31},
          {"key", "1710034065"},
          {"ruc", "1710034065"},
          {"name", "Ñusta Ábalos de Pérez"},
          {"city", "Otavalo"}}},
        {"POST",
         "/orders/update",
         {{"id", 8}, {"clientId", 31}, {"products", QJsonArray{line(5, 4)}}}},
        {"POST", "/orders/delete", {{"id", 9}}},
        {"POST", "/sellers/create", {{"name", "Óscar Tenorio"}, {"sellerKey", "V777"}}},
        // An import that renames the client of two orders and adds one.
        {"POST",
         "/clients/migrateclients",
         {},
         {QJsonObject{{"key", "1710034065"},
                      {"ruc", "1710034065"},
                      {"name", "Ñusta Ábalos Importada"},
                      {"city", "Cotacachi"},
                      {"seller", "V777"}},
          QJsonObject{{"key", "1710034066"},
                      {"ruc", "1710034066"},
                      {"name", "Anaí Pérez Ñacato"},
                      {"city", "Otavalo"},
                      {"seller", "V001"},
                      {"secondSeller", "V777"}}}},
    };
}

// List requests that sort, search and page, for every list.
const QStringList lists{
    "/clients?page=1",
    "/clients?page=2&orderBy=Name&orderType=desc",
    "/clients?page=1&orderBy=DateOfBirth&orderType=asc",
    "/clients?page=9&orderBy=City&orderType=asc",
    "/clients?page=1&query=NUÑEZ",
    "/clients?page=1&query=an",
    "/clients?page=1&query=importada",
    "/products?page=1",
    "/products?page=2&orderBy=Price&orderType=desc",
    "/products?page=1&query=de%20mora",
    "/products?page=1&minPrice=1&maxPrice=2.5&orderBy=Name&orderType=asc",
    "/products?page=1&completeProductsList=true",
    "/sellers/search?page=1&query=andr",
    "/orders?page=1",
    "/orders?page=2",
    "/orders?page=1&orderBy=ClientName&orderType=asc",
    "/orders?page=1&orderBy=ClientName&orderType=desc",
    "/orders?page=1&orderBy=Order.Total&orderType=desc",
    "/orders?page=1&query=p%C3%A9rez",
    "/orders?page=1&query=ab",
    "/orders?page=1&query=importada",
    "/orders?page=1&query=cancel",
    "/orders/invoiceSearch?page=1&query=ca%C3%B1ar",
    "/invoices?page=1",
    "/invoices?page=1&query=pe%C3%B1aherrera",
    "/invoices?page=1&orderBy=ClientName&orderType=asc",
    "/invoices/completed?page=1&query=001",
    "/creditnotes?page=1&query=invalid",
    "/creditnotes?page=1&orderBy=CreditNote.Total&orderType=asc",
};
} // namespace

// The demo server on PostgreSQL, against a throw-away cluster (skipped where
// none can be started): a new database is made and filled, kept across
// restarts, and every list answers as it does on SQLite, before and after the
// same writes.
class TestDemoServerPostgres : public QObject {
    Q_OBJECT
private:
    // Declared first so that it is destroyed last: members go in reverse order, so the servers end
    // before the cluster they use.
    PostgresCluster _cluster;
    // Made in the first list test and kept for the ones after it, so the two databases gather the
    // same writes.
    std::unique_ptr<DemoServerProcess> _sqlite;
    std::unique_ptr<DemoServerProcess> _postgres;
    // Each token was given by its own server and is sent to that one only.
    QString _sqliteToken;
    QString _postgresToken;

    // Asks both servers for every path in turn and stops at the first difference. A failed check
    // returns from this helper alone, not from the test that called it, which is why the call
    // comes last in each.
    void compareLists() {
        for (const QString &path : lists) {
            const RawAnswer onSqlite = rawExchange("GET", _sqlite->api(path), {}, _sqliteToken);
            const RawAnswer onPostgres =
                rawExchange("GET", _postgres->api(path), {}, _postgresToken);
            // Both must succeed before the bodies are compared; otherwise two alike error answers
            // would count as agreement.
            QCOMPARE(onSqlite.status, 200);
            QVERIFY2(onPostgres.status == 200, qPrintable(path + u' ' + onPostgres.text()));
            // SQLite's answer, then PostgreSQL's.
            const QString difference =
                firstDifference(comparable(onSqlite, *_sqlite), comparable(onPostgres, *_postgres));
            QVERIFY2(difference.isEmpty(), qPrintable(path + u' ' + difference));
        }
    }

private Q_SLOTS:
    // Qt Test runs this before the tests, and a skip here skips them all, so a machine without
    // PostgreSQL reports a reason and not failures.
    void initTestCase() {
        QString why;
        if (!_cluster.start(&why))
            QSKIP(qPrintable(QStringLiteral("no PostgreSQL server to test with: ") + why));
    }

    void aNewDatabaseIsFilledAndKeptAcrossRestarts() {
        QString why;
        QVERIFY2(_cluster.createDatabase(QStringLiteral("restarts"), &why), qPrintable(why));
        const QString data = _cluster.connection(QStringLiteral("restarts"));
        qint64 id = 0;
        {
            // The first server lives in this inner block alone, so it is gone before the second
            // one opens the same database.
            DemoServerProcess server({QStringLiteral("--data"), data});
            QVERIFY(server.start());
            const QJsonObject order{
                {"clientId", 5},
                {"comment", "sin azúcar"},
                {"products",
                 QJsonArray{
                     QJsonObject{
                         {"productId", 1}, {"quantity", 3}, {"price", 2.5}, {"discount", 0}},
                     QJsonObject{
                         {"productId", 17}, {"quantity", 0.5}, {"price", 1.2}, {"discount", 5}}}}};
            const RawAnswer created =
                rawExchange("POST", server.api("/orders/create"), json(order), signIn(server));
            QCOMPARE(created.status, 200);
            // The answer's body is the bare number of the new order, not an object.
            id = created.body.toLongLong();
            // The server ends right after answering, so the order must already be in the database
            // by the time of the 200.
            server.kill();
        }
        // Asked of the database directly, with no server running. A further schema step needs this
        // number raised with it.
        QCOMPARE(_cluster
                     .value(QStringLiteral("restarts"),
                            QStringLiteral("SELECT MAX(version) FROM schema_version"), &why)
                     .toInt(),
                 15); // the last step stages the imports

        // Started on the same data: it must find the database filled and leave it so.
        DemoServerProcess again({QStringLiteral("--data"), data});
        QVERIFY(again.start());
        const QString token = signIn(again);
        const RawAnswer order =
            rawExchange("GET", again.api(QStringLiteral("/orders/order/%1").arg(id)), {}, token);
        QCOMPARE(order.status, 200);
        const QJsonObject edited = order.json();
        QCOMPARE(edited["comment"].toString(), QStringLiteral("sin azúcar"));
        QCOMPARE(edited["products"].toArray().size(), 2);
        // The second line stays second, and its fraction survives storing.
        QCOMPARE(edited["products"][1]["quantity"].toDouble(), 0.5);
        const QJsonObject listed =
            rawExchange("GET", again.api("/orders?page=1"), {}, token).json();
        // One order made above and twelve from the first filling. A restart that filled the
        // database again would show here as a higher count.
        QCOMPARE(listed["metadata"]["totalCount"].toInt(), 13);
        // The list begins with the newest order when no sorting is asked for.
        QCOMPARE(listed["orders"][0]["order"]["id"].toInteger(), id);
    }

    // A server killed while an import is staged stores nothing of it, and
    // drops what it staged at its next start.
    void aKilledImportLeavesNothing() {
        QString why;
        QVERIFY2(_cluster.createDatabase(QStringLiteral("killed"), &why), qPrintable(why));
        const QString data = _cluster.connection(QStringLiteral("killed"));
        // The function passed along opens a second connection to the same database, apart from the
        // server's own, so that its content can be looked at from outside.
        killAnImportWhileItIsStaged({QStringLiteral("--data"), data}, [&data] {
            // The connection text is a URL, so QUrl can take it apart. Its path begins with a
            // slash, which mid(1) drops: "/killed" gives "killed".
            const QUrl place(data);
            QSqlDatabase peer =
                QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("peer"));
            peer.setHostName(place.host());
            peer.setPort(place.port());
            peer.setUserName(place.userName());
            peer.setDatabaseName(place.path().mid(1));
            peer.open();
            return peer;
        });
        // Comes after the call, when the handles it used should be gone: Qt warns when a
        // connection is removed while still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("peer"));
    }

    void theListsAnswerAsOnSqlite() {
        QString why;
        QVERIFY2(_cluster.createDatabase(QStringLiteral("lists"), &why), qPrintable(why));
        // Started without --data, this one keeps its data in SQLite.
        _sqlite = std::make_unique<DemoServerProcess>();
        _postgres = std::make_unique<DemoServerProcess>(
            QStringList{QStringLiteral("--data"), _cluster.connection(QStringLiteral("lists"))});
        QVERIFY(_sqlite->start());
        QVERIFY(_postgres->start());
        _sqliteToken = signIn(*_sqlite);
        _postgresToken = signIn(*_postgres);
        // The first comparison is made on the data each server filled in by itself, before any
        // write.
        compareLists();
    }

    void theListsAnswerAsOnSqliteAfterTheSameWrites() {
        // Run on its own, this test would find no servers; the check ends it before a null pointer
        // is used.
        QVERIFY(_postgres);
        // Each step reaches both servers before the next begins, so numbers given out in sequence
        // stay equal on the two sides and later steps can name them.
        for (const Step &step : writes()) {
            const RawAnswer onSqlite =
                rawExchange(step.verb, _sqlite->api(step.path), step.sent(), _sqliteToken);
            const RawAnswer onPostgres =
                rawExchange(step.verb, _postgres->api(step.path), step.sent(), _postgresToken);
            QVERIFY2(onSqlite.status == 200, qPrintable(step.path + u' ' + onSqlite.text()));
            QVERIFY2(onPostgres.status == 200, qPrintable(step.path + u' ' + onPostgres.text()));
        }
        compareLists();
    }

    // A text PostgreSQL cannot keep as SQLite does (a NUL), or too long for a
    // column, gets the same answer from both: a refusal, not a failure.
    void aTextEitherCannotKeepIsRefusedAlike_data() {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        // The number serves as key and ruc at once. Every row uses another one, so no row is
        // refused for repeating a client.
        const auto client = [](const QString &ruc, const QString &name) {
            return QJsonObject{{"key", ruc}, {"ruc", ruc}, {"name", name}, {"city", "Otavalo"}};
        };
        // The accepted case: the same kind of body with an ordinary name gets 200, which shows
        // that the refusals below come from the name.
        QTest::newRow("a new client's name")
            << QByteArray("POST") << "/clients/create" << client("0912345670", "Ana Pérez") << 200;
        // The NUL is added as a QChar because a string taken from a plain C literal would end at
        // it.
        QTest::newRow("a NUL in a new client's name")
            << QByteArray("POST") << "/clients/create"
            << client("0912345671", QStringLiteral("Ana") + QChar(0) + QStringLiteral("Pérez"))
            << 422;
        QTest::newRow("a new client's name of 5,000 letters")
            << QByteArray("POST") << "/clients/create" << client("0912345672", QString(5000, u'ñ'))
            << 422;
        QTest::newRow("a NUL in a search")
            << QByteArray("GET") << "/clients?page=1&query=An%00a" << QJsonObject() << 422;
        QTest::newRow("a NUL in a user name signing in")
            << QByteArray("POST") << "/authentication/login"
            << QJsonObject{{"username", QStringLiteral("ad") + QChar(0) + QStringLiteral("min")},
                           {"password", "Admin-2026"}}
            << 422;
    }
    void aTextEitherCannotKeepIsRefusedAlike() {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        QVERIFY(_postgres);
        // A row without a body sends nothing at all, where json() would make an empty object of
        // it; the GET row relies on this.
        const QByteArray sent = body.isEmpty() ? QByteArray() : json(body);
        const RawAnswer onSqlite = rawExchange(verb, _sqlite->api(path), sent, _sqliteToken);
        const RawAnswer onPostgres = rawExchange(verb, _postgres->api(path), sent, _postgresToken);
        // Each answer is held against the expected status, not just against the other, so two
        // servers failing alike do not pass.
        QVERIFY2(onSqlite.status == status, qPrintable(onSqlite.text()));
        QVERIFY2(onPostgres.status == status, qPrintable(onPostgres.text()));
    }

    // While the database server is down, requests get 503 and /health says
    // so; once it is back, the same server answers again.
    void aRestartedDatabaseIsReachedAgain() {
        // This test stops the cluster that the other tests share, so it stands last.
        QString why;
        QVERIFY2(_cluster.createDatabase(QStringLiteral("restarted"), &why), qPrintable(why));
        DemoServerProcess server(
            {QStringLiteral("--data"), _cluster.connection(QStringLiteral("restarted"))});
        QVERIFY(server.start());
        // The token is fetched before the outage and used throughout, so it must still be good
        // once the database is back.
        const QString token = signIn(server);
        const QString clients = server.api("/clients?page=1");
        const QString health = server.url() + QStringLiteral("/health");
        // A first success shows that the 503 below is due to the stopped database.
        QCOMPARE(rawExchange("GET", clients, {}, token).status, 200);

        QVERIFY2(_cluster.stop(&why), qPrintable(why));
        QCOMPARE(rawExchange("GET", clients, {}, token).status, 503);
        QCOMPARE(rawExchange("GET", health).status, 503);
        // A write is turned away like a read, with 503 and not with a general failure.
        QCOMPARE(rawExchange("POST", server.api("/orders/delete"), json({{"id", 9}}), token).status,
                 503);

        QVERIFY2(_cluster.resume(&why), qPrintable(why));
        // The macro repeats the request until it gets 200 or ten seconds pass, as the server may
        // need a few tries to reach the database again.
        QTRY_COMPARE_WITH_TIMEOUT(rawExchange("GET", clients, {}, token).status, 200, 10000);
        QCOMPARE(rawExchange("GET", health).status, 200);
        // The very write that got 503 is sent again to the same server process, and now goes
        // through.
        QCOMPARE(rawExchange("POST", server.api("/orders/delete"), json({{"id", 9}}), token).status,
                 200);
    }
};

QTEST_MAIN(TestDemoServerPostgres)
#include "tst_demo_server_postgres.moc"
