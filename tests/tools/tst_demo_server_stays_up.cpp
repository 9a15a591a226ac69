/*
 * Runs the demo server as a process of its own and checks, mostly by status code, how it answers
 * over HTTP and plain sockets. The builders at the top make request bodies of a chosen size, so a
 * test can stand at a limit or just past it. Tests of limits, imports and pictures share the
 * server and token that initTestCase sets up, while tests needing special options or a locked file
 * start their own server. HeldOrder pairs a lock taken by this process with a pending order, and
 * its start() must succeed before its members are used. Replies from send() arrive only while the
 * event loop runs, as it does inside the QTRY macros.
 */
#include "demo_server_calls.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {
using DemoServerCalls::json;
using DemoServerCalls::signIn;

QByteArray orderBody(int lines) {
    QJsonArray products;
    // Product ids go round from 1 to 5, so seven lines ask for 1, 2, 3, 4, 5, 1, 2: any number of
    // lines needs only five products.
    for (int i = 0; i < lines; ++i)
        products.append(QJsonObject{
            {"productId", 1 + i % 5}, {"quantity", 1}, {"price", 2.5}, {"discount", 0}});
    return json({{"clientId", 5}, {"products", products}});
}

QByteArray invoiceBody(int lines, const QString &photo = {}) {
    // The order's bytes are parsed back into an object, so an invoice has the same client and
    // product lines as an order of that size.
    QJsonObject body = QJsonDocument::fromJson(orderBody(lines)).object();
    body["valuePaid"] = 10;
    body["orderIds"] = QJsonArray();
    body["paymentType"] = "WireTransfer";
    if (!photo.isEmpty())
        body["photo"] = photo;
    return json(body);
}

QByteArray familiesBody(int rows) {
    QJsonArray families;
    // Codes run F0, F1, F2 and so on, so no two rows of one import share a code.
    for (int i = 0; i < rows; ++i)
        families.append(QJsonObject{{"code", QStringLiteral("F%1").arg(i)}, {"description", "x"}});
    return QJsonDocument(families).toJson(QJsonDocument::Compact);
}

// Price ranges of one product, one per starting quantity.
QByteArray pricesBody(int rows, double price) {
    QJsonArray prices;
    // Each row covers a single quantity: 2,000 rows cover 1000 to 2999 without overlapping.
    // Calling again with another price names the same ranges, which lets a test tell replaced rows
    // from added ones.
    for (int i = 0; i < rows; ++i)
        prices.append(QJsonObject{{"warehouseCode", "BOD-01"},
                                  {"productCode", "BC-002"},
                                  {"price", price},
                                  {"discount", 0},
                                  {"tax", 15},
                                  {"initialRange", 1000 + i},
                                  {"finalRange", 1000 + i}});
    return QJsonDocument(prices).toJson(QJsonDocument::Compact);
}

// A picture upload ("<base64> <extension>") of one colour.
QString upload(const QSize &size, const char *format) {
    // One bit a pixel keeps large pictures cheap: 5,000 by 5,000 takes about 3 MB here, against
    // 100 MB at 32 bits. A single colour also compresses well, so the upload stays small while its
    // pixel count is large.
    QImage picture(size, QImage::Format_Mono);
    picture.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return QString::fromLatin1(bytes.toBase64()) + u' ' + QLatin1String(format);
}

// Returns at once with the request under way, and the caller owns the reply. The reply is also a
// child of the manager, so it must be destroyed first: declare it after the manager. Any verb but
// GET is sent as a POST, and a GET ignores the body.
std::unique_ptr<QNetworkReply> send(QNetworkAccessManager &network, const QByteArray &verb,
                                    const QString &url, const QString &token,
                                    const QByteArray &body = {}) {
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    return std::unique_ptr<QNetworkReply>(verb == "GET" ? network.get(request)
                                                        : network.post(request, body));
}

int statusOf(const QNetworkReply &reply) {
    // Without an HTTP answer the attribute is empty and this gives 0, which matches no status the
    // tests expect.
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Another program holding an SQLite file's write lock.
class WriteLock {
public:
    // The connection name is fixed, so only one WriteLock may live at a time in this process.
    // BEGIN IMMEDIATE takes the write lock straight away, where a plain BEGIN would wait for the
    // first write. If the file cannot be opened or locked, isHeld() stays false.
    explicit WriteLock(const QString &file) {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", _name);
        connection.setDatabaseName(file);
        if (connection.open())
            _held = QSqlQuery(connection).exec("BEGIN IMMEDIATE");
    }
    ~WriteLock() {
        release();
        // A connection may be removed only when no handle or query uses it; those made in the
        // constructor and in release() are gone by now.
        QSqlDatabase::removeDatabase(_name);
    }
    bool isHeld() const { return _held; }
    void release() {
        // Tests release early and the destructor releases again; the flag makes the second call do
        // nothing.
        if (_held)
            QSqlQuery(QSqlDatabase::database(_name)).exec("ROLLBACK");
        _held = false;
    }

private:
    const QString _name = "write-lock";
    bool _held = false;
};

// A server on a file whose write lock another program holds, and an order
// sent to it, which waits for the lock.
class HeldOrder {
public:
    HeldOrder(const QString &data, const QStringList &options)
        : _data(data)
        , server(QStringList{"--data", data} + options) {}

    bool start() {
        if (!server.start())
            return false;
        // Signing in comes before the lock because a sign-in is itself written to the database and
        // would be held up too. The order comes after the lock, or it could be stored without
        // waiting.
        token = signIn(server);
        lock = std::make_unique<WriteLock>(_data);
        if (!lock->isHeld())
            return false;
        order = send(network, "POST", server.api("/orders/create"), token, orderBody(1));
        // True means that the order was handed to the network, not that it has been answered.
        return true;
    }

private:
    QString _data;

public:
    // Members go in reverse order of declaration: the reply before its manager, and the lock
    // before the server, which is still there when the lock is rolled back.
    DemoServerProcess server;
    QString token;
    std::unique_ptr<WriteLock> lock;
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> order;
};

quint16 portOf(const DemoServerProcess &server) {
    return quint16(QUrl(server.url()).port());
}
} // namespace

// The demo server under what would stall a server that does everything on
// one thread: a request held up in the database, lists and pictures too large,
// a large import, idle and slow connections, and a crowd of idle ones.
class TestDemoServerStaysUp : public QObject {
    Q_OBJECT
private:
    // Each test that holds a lock names its own file in here, so its lock and orders do not reach
    // another test.
    QTemporaryDir _folder;
    DemoServerProcess _server;
    QString _token;

private Q_SLOTS:
    void initTestCase() {
        // A failure in here makes Qt Test skip the other tests, so they can rely on a running
        // server and a token.
        QVERIFY(_folder.isValid());
        QVERIFY(_server.start());
        _token = signIn(_server);
        QVERIFY(!_token.isEmpty());
    }

    // A write waits for the file's lock while others read and are answered.
    void othersAreAnsweredWhileARequestWaits() {
        // The long wait keeps the order pending until the release; with a short one it would be
        // answered 503 first.
        HeldOrder held(_folder.filePath("held.db"), {"--write-wait", "600"});
        QVERIFY(held.start());
        for (int i = 0; i < 3; ++i) {
            const auto list =
                send(held.network, "GET", held.server.api("/clients?page=1"), held.token);
            QTRY_VERIFY_WITH_TIMEOUT(list->isFinished(), 15000);
            QCOMPARE(statusOf(*list), 200);
        }
        // Checked after the reads: had the order already finished, they would not show that others
        // are answered while it waits.
        QVERIFY2(!held.order->isFinished(), "the write waits for the lock");
        held.lock->release();
        QTRY_VERIFY_WITH_TIMEOUT(held.order->isFinished(), 20000);
        QCOMPARE(statusOf(*held.order), 200);
    }

    // A write waits for the lock only as long as --write-wait says, then is
    // told to try again; /health says the server cannot write meanwhile, and
    // reads go on.
    void aWriteWaitsForTheLockABoundedTime() {
        HeldOrder held(_folder.filePath("bounded.db"), {"--write-wait", "1"});
        QVERIFY(held.start());
        QTRY_VERIFY_WITH_TIMEOUT(held.order->isFinished(), 20000);
        QCOMPARE(statusOf(*held.order), 503);
        QVERIFY(held.order->readAll().contains("try again"));
        const RawAnswer health = rawExchange("GET", held.server.url() + "/health");
        QCOMPARE(health.status, 503);
        // The default of true makes an answer without the field fail, instead of passing as false.
        QCOMPARE(health.json().value("writes").toBool(true), false);
        QCOMPARE(rawExchange("GET", held.server.api("/clients?page=1"), {}, held.token).status,
                 200);
        held.lock->release();
        // Once the lock is gone the same order is taken and health recovers, so a refused write
        // leaves nothing blocked.
        QCOMPARE(
            rawExchange("POST", held.server.api("/orders/create"), orderBody(1), held.token).status,
            200);
        QCOMPARE(rawExchange("GET", held.server.url() + "/health").status, 200);
    }

    void listsAndPicturesAreBounded_data() {
        // Column names and types must match the QFETCH calls in the test of the same name, which
        // runs once for each row.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("an order of 1,000 lines") << "/orders/create" << orderBody(1000) << 200;
        QTest::newRow("an order of 1,001 lines") << "/orders/create" << orderBody(1001) << 422;
        QTest::newRow("an invoice of 1,001 lines")
            << "/invoices/create" << invoiceBody(1001) << 422;
        QTest::newRow("an import of 20,001 rows")
            << "/families/migrateFamilies" << familiesBody(20001) << 422;
        // The picture limit shows between 25,000,000 pixels, accepted, and the 25,005,000 of the
        // next row, refused. The company picture has 30,000,000, with one side far longer than the
        // other.
        QTest::newRow("a voucher of 5,000 by 5,000 pixels")
            << "/invoices/create" << invoiceBody(1, upload({5000, 5000}, "png")) << 200;
        QTest::newRow("a voucher of 5,001 by 5,000 pixels")
            << "/invoices/create" << invoiceBody(1, upload({5001, 5000}, "png")) << 422;
        QTest::newRow("a company picture of 30,000 by 1,000 pixels")
            << "/companies/update"
            << json({{"name", "Cafetería"}, {"photo", upload({30000, 1000}, "png")}}) << 422;
    }
    void listsAndPicturesAreBounded() {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const RawAnswer answer = rawExchange("POST", _server.api(path), body, _token);
        QVERIFY2(answer.status == status, qPrintable(answer.text().left(200)));
    }

    // Two orders of 600 lines each make an invoice of too many lines.
    void anInvoiceOfTooManyOrderLinesIsRefused() {
        // Each order is within the 1,000 lines allowed, but together they bring 1,200, so the
        // lines must be counted over all the orders named.
        QList<qint64> ids;
        for (int i = 0; i < 2; ++i) {
            const RawAnswer created =
                rawExchange("POST", _server.api("/orders/create"), orderBody(600), _token);
            QCOMPARE(created.status, 200);
            // The answer's body is the bare id of the new order, not an object.
            ids.append(created.body.toLongLong());
        }
        const RawAnswer prepared =
            rawExchange("POST", _server.api("/invoices/generateFromOrders"),
                        json({{"ordersList", QJsonArray{ids.at(0), ids.at(1)}}}), _token);
        QCOMPARE(prepared.status, 422);
    }

    // An import reads the stored rows once, not once a row: thousands of rows
    // take seconds, and the same rows again replace what they stored.
    void aLargeImportIsQuickAndReplacesItsRows() {
        QNetworkAccessManager network;
        // Blocks until the reply finishes or 30 seconds pass. The status and body are copied into
        // the pair before the reply is destroyed.
        const auto exchange = [&](const QString &path, const QByteArray &body) {
            const auto reply = send(network, "POST", _server.api(path), _token, body);
            QSignalSpy finished(reply.get(), &QNetworkReply::finished);
            if (!reply->isFinished())
                finished.wait(30000);
            return std::pair{statusOf(*reply), reply->readAll()};
        };
        const auto ranges = [&] {
            return QJsonDocument::fromJson(
                       exchange("/PricesRange/GetProducts", R"({"query": "BC-002"})").second)
                .object()
                .value("pricesRange")
                .toArray();
        };
        // The product may already have ranges, so the test compares growth: adding the second
        // import instead of replacing the first would give 4,000 more rows, not 2,000.
        const qsizetype before = ranges().size();
        QCOMPARE(exchange("/products/MigratePrices", pricesBody(2000, 0.9)).first, 200);
        QCOMPARE(exchange("/products/MigratePrices", pricesBody(2000, 0.8)).first, 200);
        const QJsonArray after = ranges();
        QCOMPARE(after.size(), before + 2000);
        for (const QJsonValue &range : after) {
            // Ranges starting below 1000 do not come from these imports and keep their own prices.
            if (range["initialRange"].toDouble() >= 1000)
                QCOMPARE(range["price"].toDouble(), 0.8);
        }
    }

    // A voucher is served as it came, without decoding it again.
    void aVoucherIsServedAsUploaded() {
        const QString photo = upload({640, 480}, "jpg");
        const RawAnswer paid =
            rawExchange("POST", _server.api("/invoices/create"), invoiceBody(1, photo), _token);
        QCOMPARE(paid.status, 200);
        const QString address = paid.json().value("photo").toString();
        QVERIFY2(!address.isEmpty(), qPrintable(paid.text()));
        QNetworkAccessManager network;
        const auto picture = send(network, "GET", address, _token);
        QTRY_VERIFY_WITH_TIMEOUT(picture->isFinished(), 10000);
        QCOMPARE(statusOf(*picture), 200);
        QCOMPARE(picture->header(QNetworkRequest::ContentTypeHeader).toString(), "image/jpeg");
        // The part before the space is the base64 text. Comparing exact bytes matters because
        // encoding a JPEG again would normally change them.
        QCOMPARE(picture->readAll(), QByteArray::fromBase64(photo.section(u' ', 0, 0).toLatin1()));
    }

    void idleConnectionsAreClosed() {
        DemoServerProcess server({"--connection-timeout", "1"});
        QVERIFY(server.start());
        QTcpSocket idle;
        idle.connectToHost("127.0.0.1", portOf(server));
        QVERIFY(idle.waitForConnected(5000));
        // The socket sends nothing, so reaching this state means that the server closed the
        // connection.
        QTRY_COMPARE_WITH_TIMEOUT(idle.state(), QAbstractSocket::UnconnectedState, 10000);
        // One that asks is answered.
        QCOMPARE(rawExchange("GET", server.url() + "/health").status, 200);
    }

    // A request whose bytes trickle in is cut off, however steadily they come.
    void aRequestTricklingInIsCutOff() {
        DemoServerProcess server({"--connection-timeout", "1"});
        QVERIFY(server.start());
        QTcpSocket slow;
        slow.connectToHost("127.0.0.1", portOf(server));
        QVERIFY(slow.waitForConnected(5000));
        // No blank line ends the headers, so the request stays incomplete. A header line then
        // follows every 100 ms, and a time-out that started afresh with each arrival would never
        // run out.
        slow.write("GET /api/v1/clients HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        QTimer trickle;
        QObject::connect(&trickle, &QTimer::timeout, &slow, [&slow] { slow.write("X: y\r\n"); });
        trickle.start(100);
        QTRY_COMPARE_WITH_TIMEOUT(slow.state(), QAbstractSocket::UnconnectedState, 10000);
    }

    // The time-out is the client's: a request the server works on longer is
    // still answered.
    void aRequestAtWorkOutlastsTheTimeout() {
        HeldOrder held(_folder.filePath("slow.db"),
                       {"--connection-timeout", "1", "--write-wait", "600"});
        QVERIFY(held.start());
        // Opened after the order was sent: once it is closed, the order has
        // waited longer than the time-out.
        QTcpSocket idle;
        idle.connectToHost("127.0.0.1", portOf(held.server));
        QVERIFY(idle.waitForConnected(5000));
        QTRY_COMPARE_WITH_TIMEOUT(idle.state(), QAbstractSocket::UnconnectedState, 10000);
        QVERIFY(!held.order->isFinished());
        held.lock->release();
        QTRY_VERIFY_WITH_TIMEOUT(held.order->isFinished(), 20000);
        QCOMPARE(statusOf(*held.order), 200);
    }

    // More idle connections than the server may hold open: the longest idle
    // make room for the tills.
    void aCrowdOfIdleConnectionsLeavesRoomForTheTills() {
        const QString prlimit = QStandardPaths::findExecutable("prlimit");
        if (prlimit.isEmpty())
            QSKIP("prlimit (util-linux) is not installed");
        // Room for 32 connections beside what the server keeps for itself.
        DemoServerProcess server({}, DemoServerProcess::Shop::Sample, {prlimit, "--nofile=96:96"});
        QVERIFY(server.start());
        // Sockets can be neither copied nor moved, hence the pointers. The vector must outlive the
        // last request, since destroying a socket would free its place on the server.
        std::vector<std::unique_ptr<QTcpSocket>> crowd;
        for (int i = 0; i < 100; ++i) {
            crowd.push_back(std::make_unique<QTcpSocket>());
            crowd.back()->connectToHost("127.0.0.1", portOf(server));
        }
        // Asks only that no attempt is still pending. Requiring the connected state would fail for
        // sockets that the server has already closed to make room.
        const auto connected = [&crowd] {
            return std::all_of(crowd.cbegin(), crowd.cend(), [](const auto &socket) {
                return socket->state() != QAbstractSocket::ConnectingState &&
                       socket->state() != QAbstractSocket::HostLookupState;
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(connected(), 30000);
        // Signing in only now makes the till a newcomer to a server that is already crowded.
        const QString token = signIn(server);
        QVERIFY(!token.isEmpty());
        QCOMPARE(rawExchange("GET", server.api("/clients?page=1"), {}, token).status, 200);
    }
};

// No window system is needed: a core application gives the event loop that sockets and timers use,
// and QImage works without a display.
QTEST_GUILESS_MAIN(TestDemoServerStaysUp)
#include "tst_demo_server_stays_up.moc"
