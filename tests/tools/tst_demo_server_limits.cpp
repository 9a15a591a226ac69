/*
 * Runs the demo server as a separate process and checks over HTTP what it refuses and what it
 * leaves untouched when it does. The first slot starts one server and signs in three users; the
 * later tests reuse that server and those tokens, so what one test changes is still there for the
 * next. Most tests are driven by rows: a _data slot lists requests with the status expected, and
 * the slot of the same name sends one row at a time. The view-only tests add a role of their own,
 * given to a fourth user and rewritten as the rows ask for other grants. The test of the operating
 * modes starts a fresh server for each mode, because it clears the orders it finds.
 */
#include "demo_server_process.h"
#include "raw_exchange.h"

#include "test_context.h"

#include "contract/api_operations.h"
#include "contract/contract_check.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {
QByteArray json(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The company of the current user's answer.
QJsonObject companyOf(const RawAnswer &currentUser) {
    // A missing key or a body of another shape gives an empty object at each step, so a failed
    // answer ends as an empty company and not as an error. Callers that compare two companies must
    // first check that one is not empty.
    return currentUser.json().value("user").toObject().value("company").toObject();
}

QByteArray loginBody(const QString &user, const QString &password) {
    return json({{"username", user}, {"password", password}});
}

// An order of one line; the numbers are written as they come, out of JSON's reach too.
QByteArray orderBody(const QByteArray &quantity, const QByteArray &price,
                     const QByteArray &discount) {
    // The numbers are spliced in as text because a QJsonObject holds them as doubles and could not
    // carry 1e400. With "1e400", "2.5" and "0" the body reads "quantity": 1e400, "price": 2.5,
    // "discount": 0, and the server has to cope with it while parsing.
    return R"({"clientId": 5, "products": [{"productId": 1, "quantity": )" + quantity +
           R"(, "price": )" + price + R"(, "discount": )" + discount + "}]}";
}

// The operations that change what the server keeps: every signed-in POST but
// the reads that travel as one, and the GETs that write.
const QStringList readsByPost{
    "POST /PricesRange/GetProducts",   "POST /invoices/generateFromOrders",
    "POST /Kitchen/fetchOrders",       "POST /PrintTemplates/Template",
    "POST /DrawerBalance/GetBalance",  "POST /DrawerBalance/ReportPDF",
    "POST /DrawerBalance/ReportEXCEL", "POST /Dashboard/GetStats",
    "POST /Dashboard/GetStatsAdmin"};
// A GET counts as a read unless it is named here. One added to the table that changes data must be
// added here as well, or viewsNeverWrite will not try it.
const QStringList writesByGet{"GET /companies/clearTransactions", "GET /clients/KELOClients",
                              "GET /products/KELOProducts"};

// The two verbs have opposite defaults: a signed-in POST is a write unless readsByPost names it, a
// GET is a read unless writesByGet names it. A new POST is therefore tested as a write until
// someone lists it. Operations that need no sign-in are left out, since no role governs them.
bool writes(const ApiOperation &operation) {
    const QString name = apiName(operation);
    return operation.access == ApiAccess::SignedIn &&
           (operation.verb == ApiVerb::Post ? !readsByPost.contains(name)
                                            : writesByGet.contains(name));
}

// The permissions that only show: the documents' view pages, the records'
// view keys, the statistics and the drawer's filters and reports.
const QList<std::pair<const char *, QStringList>> &viewOnlyRoles() {
    // Built once, at the first call, and shared afterwards. The names are string literals, so the
    // pointers stay valid for the rows made from them.
    static const QList<std::pair<const char *, QStringList>> roles = [] {
        QList<std::pair<const char *, QStringList>> each{
            {"an order viewer", {"/home/orders/view"}},
            {"an invoice viewer", {"/home/invoices/view"}},
            {"a credit note viewer", {"/home/creditnotes/view"}},
            {"a record viewer",
             {"Action/clients/view", "Action/products/view", "Action/products/filter",
              "Action/templates/view"}},
            {"a statistics reader", {"/home/dashboard", "Action/dashboard/userFilter"}},
            {"a drawer reader",
             {"Action/drawerbalance/userFilter", "Action/drawerbalance/documentFilter",
              "Action/drawerbalance/pdfExport", "Action/drawerbalance/excelExport"}},
        };
        // The grants are gathered first and the combined role is appended after the loop, since
        // appending to a list while a range-for walks it would invalidate the iterators.
        QStringList all;
        for (const auto &[name, grants] : each)
            all += grants;
        // The seventh role holds the 13 grants of the six above together, to show that views do
        // not add up to a right to write.
        each.append({"every view at once", all});
        return each;
    }();
    return roles;
}

// What a raw socket reads back for `request`: the status line's code, or 0.
int rawStatus(quint16 port, const QByteArray &request) {
    // A plain socket is used so that a request can be sent unfinished or malformed, such as a head
    // that promises a body which never follows.
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return 0;
    // This only queues the bytes; they go out while waitForReadyRead runs below, which matters for
    // the requests of several megabytes.
    socket.write(request);
    QByteArray answer;
    // Reading stops at the first line end, as the status line is enough. It also stops when
    // nothing arrives for 10 seconds or the connection closes.
    while (!answer.contains("\r\n") && socket.waitForReadyRead(10000))
        answer += socket.readAll();
    // "HTTP/1.1 413 ..." splits into "HTTP/1.1", "413" and the reason, so the code is the second
    // word. With no answer there is no second word and the result is 0, which matches no expected
    // status.
    const QList<QByteArray> words = answer.left(answer.indexOf("\r\n")).split(' ');
    return words.size() > 1 ? words.at(1).toInt() : 0;
}
} // namespace

// What the demo server refuses before it changes anything: numbers out of
// range, bodies too large to read, sign-ins that guess, and the routes a
// user's role does not grant.
class TestDemoServerLimits : public QObject {
    Q_OBJECT
private:
    // Shared by the tests of this class except theCompanyInEachMode. Qt Test runs the slots in the
    // order they are declared, so moving one changes what state it meets.
    DemoServerProcess _server;
    QHash<QString, QString> _tokens; // by user name

    // A refused sign-in gives an empty string, not a failure: the caller has to check it.
    QString signIn(const QString &user, const QString &password) {
        const RawAnswer answer =
            rawExchange("POST", _server.api("/authentication/login"), loginBody(user, password));
        return answer.json().value("token").toString();
    }
    // rawStatus connects by port number, while the server gives its whole address.
    quint16 port() const { return quint16(QUrl(_server.url()).port()); }

    // The waiter's sign-in, under a role of the test's own, and what that role grants.
    QString _viewer;
    // Zero means the role has not been created yet; viewerHolds then does its one-time setup.
    qint64 _viewerRole = 0;
    // What the server was last told, kept so that rows with the same grants send no further role
    // change.
    QStringList _viewerGrants;

    // Wraps each grant in an object of its own: {"/home/orders/view"} becomes {"routes":
    // [{"route": "/home/orders/view"}]}. Creating and updating a role both start from this body
    // and add their own key to it.
    static QByteArray routesOf(const QStringList &grants) {
        QJsonArray routes;
        for (const QString &grant : grants)
            routes.append(QJsonObject{{"route", grant}});
        return json({{"routes", routes}});
    }
    // Makes the waiter's role grant `grants` alone (a role's change holds at
    // the next request: no new sign-in).
    bool viewerHolds(const QStringList &grants) {
        const QString admin = _tokens.value("admin");
        // The first call creates the role, finds its id, gives it to the waiter and signs the
        // waiter in, in that order, as each step needs the one before. Later calls only change the
        // role's grants and go on using the same token.
        if (_viewerRole == 0) {
            QJsonObject role = QJsonDocument::fromJson(routesOf(grants)).object();
            role.insert("roleName", "Solo lectura");
            if (rawExchange("POST", _server.api("/Roles/CreateRoleRoutes"), json(role), admin)
                    .status != 200)
                return false;
            // The id is looked up by name in the list of roles, since the answer to the creation
            // is checked for its status alone. The name must therefore match the one inserted
            // above.
            for (const QJsonValue &entry :
                 rawExchange("GET", _server.api("/Roles/GetRolesRoutes"), {}, admin)
                     .json()
                     .value("rolesRoutes")
                     .toArray()) {
                if (entry["role"]["name"].toString() == "Solo lectura")
                    _viewerRole = entry["role"]["id"].toInteger();
            }
            const QByteArray given =
                json({{"userId", "8f3c2a10-0004-4c1e-9a51-3d2b7e6f0a04"}, {"roleId", _viewerRole}});
            // If the role was not found in the list its id is still 0, and the check stops here
            // before a user is given a role that does not exist.
            if (_viewerRole == 0 ||
                rawExchange("POST", _server.api("/Roles/AddUserToRole"), given, admin).status !=
                    200)
                return false;
            // Signed in here and not in initTestCase, so the earlier sign-in tests can use this
            // user freely.
            _viewer = signIn("mesero", "Mesero-2026");
            _viewerGrants = grants;
        }
        // The rows of viewsNeverWrite come grouped by role, so this branch runs once for each
        // change of role and not once for each write tried.
        if (_viewerGrants != grants) {
            QJsonObject role = QJsonDocument::fromJson(routesOf(grants)).object();
            // An update names its role by id in a nested "role" object, unlike the creation, which
            // takes a "roleName".
            role.insert("role", QJsonObject{{"id", _viewerRole}});
            if (rawExchange("POST", _server.api("/Roles/UpdateRoleRoutes"), json(role), admin)
                    .status != 200)
                return false;
            // Recorded only after the server accepted the change, so that a refused update is sent
            // again at the next call instead of being taken as done.
            _viewerGrants = grants;
        }
        return !_viewer.isEmpty();
    }

private Q_SLOTS:
    // Qt Test calls this once before the tests, and skips them if it fails. The tokens taken here
    // stay in use throughout, even while new sign-ins of the cashier are being held back.
    void initTestCase() {
        QVERIFY(_server.start());
        for (const auto &[user, password] :
             {std::pair{"admin", "Admin-2026"}, std::pair{"cajero", "Cajero-2026"},
              std::pair{"cocina", "Cocina-2026"}}) {
            _tokens.insert(user, signIn(user, password));
            // The user's name is the failure message, so the log tells which of the three could
            // not sign in.
            QVERIFY2(!_tokens.value(user).isEmpty(), user);
        }
    }

    // Each row spoils one number and keeps the rest plausible, so that the refusal can be put down
    // to that number. The values fall into three kinds: past what a double holds (1e400), finite
    // but enormous (1e300), and ordinary numbers beyond a business limit (2e6 units, a discount of
    // 101).
    void badNumbersAreRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        const QString order = QStringLiteral("/orders/create");
        QTest::newRow("a huge quantity") << order << orderBody("1e300", "2.5", "0");
        QTest::newRow("a huge price") << order << orderBody("1", "1e308", "0");
        // The largest double is about 1.8e308, so this number cannot be read as a finite value. It
        // must still be answered with 422 like the others.
        QTest::newRow("a quantity past JSON's reals") << order << orderBody("1e400", "2.5", "0");
        QTest::newRow("a negative huge price") << order << orderBody("1", "-1e300", "0");
        QTest::newRow("no quantity") << order << orderBody("0", "2.5", "0");
        QTest::newRow("a negative quantity") << order << orderBody("-2", "2.5", "0");
        QTest::newRow("a quantity past the line's limit") << order << orderBody("2e6", "2.5", "0");
        QTest::newRow("a price past the limit") << order << orderBody("1", "2e9", "0");
        QTest::newRow("a discount above 100") << order << orderBody("1", "2.5", "101");
        QTest::newRow("an invoice line") << "/invoices/create"
                                         << R"({"clientId": 5, "valuePaid": 10, "orderIds": [],
                                               "products": [{"productId": 1, "quantity": 1e300,
                                               "price": 1, "discount": 0}]})"_ba;
        // The line itself is sound here, one unit at a price of 1, so only the amount paid can
        // cause the refusal.
        QTest::newRow("a huge payment") << "/invoices/create"
                                        << R"({"clientId": 5, "valuePaid": 1e300, "orderIds": [],
                                        "products": [{"productId": 1, "quantity": 1,
                                        "price": 1, "discount": 0}]})"_ba;
        QTest::newRow("a huge refund")
            << "/creditnotes/create"
            << R"({"invoiceHeaderId": 3, "clientId": 1, "valuePaid": 1e300,
                                           "paymentType": "Cash", "products": [{"productId": 2,
                                           "quantity": 1, "price": 1.8, "discount": 0}]})"_ba;
        // The _ba suffix makes the first piece a QByteArray; without it the + would try to add two
        // char pointers and not compile.
        const auto product = [](const char *price, const char *stock, const char *discount) {
            return R"({"code": "X1", "name": "Prueba", "price": )"_ba + price + R"(, "stock": )" +
                   stock + R"(, "discount": )" + discount + "}";
        };
        const QString products = QStringLiteral("/products/create");
        QTest::newRow("a product's huge price") << products << product("1e300", "1", "0");
        QTest::newRow("a product's negative price") << products << product("-1", "1", "0");
        QTest::newRow("a product's huge stock") << products << product("1", "-1e300", "0");
        QTest::newRow("a product's discount above 100") << products << product("1", "1", "150");
        QTest::newRow("a tax's huge value") << "/taxes/create"
                                            << R"({"typeId": 3, "value": 1e300, "taxCode": 2})"_ba;
        QTest::newRow("a client's huge discount")
            << "/clients/create"
            << R"({"key": "1710034065", "ruc": "1710034065", "name": "Ana", "discount": 1e300})"_ba;
    }
    void badNumbersAreRefused() {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        const RawAnswer answer = rawExchange("POST", _server.api(path), body, _tokens["admin"]);
        QCOMPARE(answer.status, 422);
        QVERIFY2(!answer.text().isEmpty(), "the refusal says why");
    }

    // Nothing above was stored: every order of the first page keeps a total.
    void theOrdersStayReadable() {
        const RawAnswer page =
            rawExchange("GET", _server.api("/orders?page=1"), {}, _tokens["admin"]);
        QCOMPARE(page.status, 200);
        const QJsonArray orders = page.json().value("orders").toArray();
        // Without this an empty page would pass the loop below without checking anything.
        QVERIFY(!orders.isEmpty());
        for (const QJsonValue &row : orders) {
            // JSON cannot write infinity or NaN, and Qt writes null in their place. A total ruined
            // by an overflow would therefore fail isDouble before isfinite is even asked.
            const QJsonValue total = row["order"]["total"];
            QVERIFY2(total.isDouble() && std::isfinite(total.toDouble()),
                     qPrintable(row["order"]["orderNumber"].toString()));
        }
    }

    // Query values arrive as text, where 1e999 overflows a double and "nan" is a word that number
    // parsers commonly accept. NaN makes every ordered comparison false, so a check such as "less
    // than the minimum" would let it through; hence the need to test for finiteness.
    void listBoundsMustBeFinite() {
        QCOMPARE(rawExchange("GET", _server.api("/products?minPrice=1e999"), {}, _tokens["admin"])
                     .status,
                 422);
        QCOMPARE(
            rawExchange("GET", _server.api("/products?maxStock=nan"), {}, _tokens["admin"]).status,
            422);
    }

    void oversizedRequestsAreRefusedUnread_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        // No token is sent with these requests. The rows expect 413 or 431 and not 401, so the
        // size has to be judged before the sign-in is.
        const QByteArray post = "POST /api/v1/clients/create HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        // Only the head is sent: the answer comes without the body.
        QTest::newRow("a body of 300 MB")
            << post + "Content-Type: application/json\r\nContent-Length: 314572800\r\n\r\n"
            << 413;
        // A chunked body announces no total length, so the server must count as it reads. The
        // chunk's size is in hexadecimal: 500000 is 5,242,880 bytes, the same as the array that
        // follows. The closing chunk of size 0 is never sent, so an answer cannot wait for the end
        // of the body.
        QTest::newRow("a chunked body past the limit")
            << post + "Transfer-Encoding: chunked\r\n\r\n" + "500000\r\n" +
                   QByteArray(0x500000, ' ') + "\r\n"
            << 413;
        // Here the head itself is too large, with one header of 102,400 bytes, and the status
        // differs from that of a large body.
        QTest::newRow("a head of 100 kB")
            << post + "X-Filler: " + QByteArray(100 * 1024, 'a') + "\r\n\r\n"
            << 431;
    }
    void oversizedRequestsAreRefusedUnread() {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        QCOMPARE(rawStatus(port(), request), status);
        // Others are served meanwhile and after.
        QCOMPARE(rawExchange("GET", _server.api("/clients"), {}, _tokens["admin"]).status, 200);
    }

    // A program that sends a large body whole reads the refusal too.
    void aLargeBodySentWholeGetsTheRefusal() {
        // Slightly more than 5 MB of valid JSON, sent with a token, so that nothing but its size
        // is wrong. A server that closes a connection with data still unread can reset it and lose
        // the answer on the way; the test needs the 413 to reach a client that is still writing.
        const QByteArray body = "{\"name\": \"" + QByteArray(5 * 1024 * 1024, 'a') + "\"}";
        QCOMPARE(rawExchange("POST", _server.api("/clients/create"), body, _tokens["admin"]).status,
                 413);
    }

    // Both the status and the text must be the same, or the answer would tell which user names
    // exist. The failed try for the waiter is a single one, and failedSignInsAreSlowed relies on
    // that user still being able to sign in.
    void anUnknownUserAndAWrongPasswordLookAlike() {
        const QString login = _server.api("/authentication/login");
        const RawAnswer unknown = rawExchange("POST", login, loginBody("nadie", "Cajero-2026"));
        const RawAnswer wrong = rawExchange("POST", login, loginBody("mesero", "Nadie-2026"));
        QCOMPARE(unknown.status, 401);
        QCOMPARE(wrong.status, 401);
        QCOMPARE(unknown.text(), wrong.text());
    }

    // Guessing one user's password soon has to wait, without anyone else waiting.
    void failedSignInsAreSlowed() {
        const QString login = _server.api("/authentication/login");
        int status = 0;
        // Stops at the first 429, so the exact number of free attempts is left open as long as it
        // is below ten.
        for (int attempt = 0; attempt < 10 && status != 429; ++attempt)
            status = rawExchange("POST", login, loginBody("cajero", "adivinanza")).status;
        QCOMPARE(status, 429);
        // Even the right password waits its turn.
        QCOMPARE(rawExchange("POST", login, loginBody("cajero", "Cajero-2026")).status, 429);
        // The wait belongs to one user name: another user signs in at once, and on the next line
        // the cashier's earlier token still works. The test ends only when the cashier can sign in
        // again, so it leaves no wait behind for the tests that follow.
        QCOMPARE(rawExchange("POST", login, loginBody("mesero", "Mesero-2026")).status, 200);
        QCOMPARE(rawExchange("GET", _server.api("/clients"), {}, _tokens["cajero"]).status, 200);
        // The wait ends.
        QTRY_COMPARE_WITH_TIMEOUT(
            rawExchange("POST", login, loginBody("cajero", "Cajero-2026")).status, 200, 10000);
    }

    // Refusals are mixed with requests that must succeed, so that a server refusing everything
    // would fail too. Several routes differ only by who asks: the kitchen board answers 200 to the
    // kitchen and 403 to the cashier, the list of clients the other way round.
    void rightsAreChecked_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        const QByteArray get = "GET";
        const QByteArray post = "POST";
        QTest::newRow("the kitchen renames the company") << "cocina" << post << "/companies/update"
                                                         << R"({"name": "Otra"})"_ba << 403;
        QTest::newRow("the kitchen reads the clients") << "cocina" << get << "/clients"
                                                       << ""_ba << 403;
        QTest::newRow("the kitchen reads the invoices") << "cocina" << get << "/invoices/invoice/3"
                                                        << ""_ba << 403;
        QTest::newRow("the kitchen cancels an order") << "cocina" << post << "/orders/delete"
                                                      << R"({"id": 9})"_ba << 403;
        // A POST that is expected to succeed for a limited role: readsByPost counts it among the
        // reads.
        QTest::newRow("the kitchen serves a unit") << "cocina" << post << "/Kitchen/fetchOrders"
                                                   << R"({})"_ba << 200;
        QTest::newRow("the kitchen reads the product families") << "cocina" << get << "/families"
                                                                << ""_ba << 200;
        QTest::newRow("the cashier creates a family")
            << "cajero" << post << "/families/create"
            << R"({"code": "F9", "name": "Otra"})"_ba << 403;
        QTest::newRow("the cashier deletes a tax") << "cajero" << post << "/taxes/delete"
                                                   << R"({"id": 1})"_ba << 403;
        QTest::newRow("the cashier renames the company") << "cajero" << post << "/companies/update"
                                                         << R"({"name": "Otra"})"_ba << 403;
        QTest::newRow("the cashier reads the kitchen board")
            << "cajero" << post << "/Kitchen/fetchOrders"
            << R"({})"_ba << 403;
        QTest::newRow("the cashier reads the clients") << "cajero" << get << "/clients"
                                                       << ""_ba << 200;
        QTest::newRow("the cashier prints an invoice")
            << "cajero" << post << "/PrintTemplates/Template"
            << R"({"type": "IN", "invoiceId": 3})"_ba << 200;
        // A GET that clears data, so the right cannot be judged from the verb alone.
        QTest::newRow("the cashier clears the company's data")
            << "cajero" << get << "/companies/clearTransactions"
            << ""_ba << 403;
        QTest::newRow("the cashier uploads a signature")
            << "cajero" << post << "/companies/uploadDigitalSignature"
            << R"({"electronicSignatureName": "f.p12", "electronicSignatureFile": "MIIB p12"})"_ba
            << 403;
        // The one accepted row that writes; the others with 200 are reads.
        QTest::newRow("the administrator renames the company")
            << "admin" << post << "/companies/update"
            << R"({"name": "Cafetería El Ejido"})"_ba << 200;
    }
    void rightsAreChecked() {
        QFETCH(QString, user);
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const RawAnswer answer = rawExchange(verb, _server.api(path), body, _tokens[user]);
        QCOMPARE(answer.status, status);
    }

    // The names above are the table's.
    void theWritesAreTheTables() {
        // A misspelt name in writesByGet would quietly drop that route from viewsNeverWrite, and
        // one in readsByPost would turn a read into a supposed write. Checking both lists against
        // the table catches either.
        QStringList names;
        for (const ApiOperation *operation : apiOperations)
            names.append(apiName(*operation));
        for (const QString &name : readsByPost + writesByGet)
            QVERIFY2(names.contains(name), qPrintable(name));
    }

    // A role that only views writes nothing: each write of the table, tried
    // by each view-only role, is refused before its body is read.
    void viewsNeverWrite_data() {
        // The rows are built from the table of operations, one for each pair of role and write, so
        // a write added to the table is covered without touching this test.
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        for (const auto &[role, grants] : viewOnlyRoles()) {
            for (const ApiOperation *row : apiOperations) {
                const ApiOperation &operation = *row;
                if (!writes(operation))
                    continue;
                // The path is passed with its length, which does not rely on a terminating zero. A
                // route with {id} gets 1 in its place, so that the request has a complete path.
                const QString path =
                    QString::fromLatin1(operation.path.data(), qsizetype(operation.path.size()))
                        .replace(QStringLiteral("{id}"), QStringLiteral("1"));
                // The smallest body of the right kind: a list, an object or nothing. It carries
                // none of the fields a write would need, so a server that looked at the body
                // before the rights could answer something other than 403.
                const QByteArray body = operation.argument == ApiArgument::List     ? "[]"
                                        : operation.argument == ApiArgument::Object ? "{}"
                                                                                    : "";
                QTest::addRow("%s: %s", role, qPrintable(apiName(operation)))
                    << grants << QByteArray(ApiOperation::verbText(operation.verb).data()) << path
                    << body;
            }
        }
    }
    void viewsNeverWrite() {
        QFETCH(QStringList, grants);
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        // Must come before the request: it sets the role this row is about and, at the first row,
        // obtains the token used below.
        QVERIFY(viewerHolds(grants));
        QCOMPARE(rawExchange(verb, _server.api(path), body, _viewer).status, 403);
    }

    // Each view-only role reads what it views.
    void theViewersRead() {
        // Two of the view-only roles are tried. A 200 here shows that the refusals in
        // viewsNeverWrite come from the missing right and not from a token the server rejects
        // altogether. The second call replaces the first grant instead of adding to it.
        QVERIFY(viewerHolds({"/home/invoices/view"}));
        QCOMPARE(rawExchange("GET", _server.api("/invoices/invoice/3"), {}, _viewer).status, 200);
        QVERIFY(viewerHolds({"/home/creditnotes/view"}));
        QCOMPARE(rawExchange("GET", _server.api("/creditnotes/Payments"), {}, _viewer).status, 200);
    }

    // Every user reads the company's record; only who keeps the users sees them all.
    void theUsersAreSeenByWhoKeepsThem_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("seen");
        QTest::newRow("the administrator") << "admin" << 4;
        QTest::newRow("the cashier") << "cajero" << 1;
        QTest::newRow("the kitchen") << "cocina" << 1;
    }
    void theUsersAreSeenByWhoKeepsThem() {
        QFETCH(QString, user);
        QFETCH(int, seen);
        const RawAnswer answer =
            rawExchange("GET", _server.api("/companies/get"), {}, _tokens[user]);
        QCOMPARE(answer.status, 200);
        const QJsonArray users = answer.json().value("usersSelectedWarehouses").toArray();
        QCOMPARE(users.size(), seen);
        // Whoever sees a single user must see themselves; the count alone would also accept
        // somebody else's record.
        if (seen == 1)
            QCOMPARE(users.first()["user"]["userName"].toString(), user);
    }

    // The server's table of rights speaks the program's permissions, in its order.
    void theRightsNameTheProgramsPermissions() {
        // The path comes from a macro that the build must define as a string literal, as
        // QStringLiteral takes nothing else.
        QFile file(QStringLiteral(KELO_DEMO_RIGHTS));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList listed;
        for (const QJsonValue &permission :
             QJsonDocument::fromJson(file.readAll()).object().value("permissions").toArray())
            listed.append(permission.toString());
        // Comparing the lists compares length and order as well as names, so a permission added on
        // one side only, or moved, fails here.
        QCOMPARE(listed, TestContext::programPages().permissions());
    }

    // Broken company settings and certificates are refused whole: the stored
    // company stays as it was.
    void brokenCompanySettingsAreRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        const QString update = QStringLiteral("/companies/update");
        const QString upload = QStringLiteral("/companies/uploadDigitalSignature");
        // These four bytes are enough for an upload to be accepted, as theCompanyInEachMode shows
        // by sending the same ones and expecting 200. The rows that use them are therefore refused
        // for the other thing they get wrong.
        const QByteArray certificate = QByteArray("\x30\x82\x01\x02").toBase64();
        QTest::newRow("a phone with letters")
            << update << R"({"name": "Otra", "phone": "02-CAFE"})"_ba << 422;
        QTest::newRow("an empty e-mail") << update << R"({"name": "Otra", "email": ""})"_ba << 422;
        QTest::newRow("a name too long") << update << json({{"name", QString(61, u'x')}}) << 422;
        QTest::newRow("a flag that is a text")
            << update << R"({"name": "Otra", "cashboxValidation": "yes"})"_ba << 422;
        // The user exists and the warehouse does not; the next row has it the other way round.
        // Both ask for 404, since the request is well formed but points at something that is not
        // there.
        QTest::newRow("a grant of an unknown warehouse")
            << update
            << R"({"name": "Otra", "usersNewWarehouses": [{"userId": "8f3c2a10-0002-4c1e-9a51-3d2b7e6f0a02", "warehousesIds": [99]}]})"_ba
            << 404;
        QTest::newRow("a grant to an unknown user")
            << update
            << R"({"name": "Otra", "usersNewWarehouses": [{"userId": "nobody", "warehousesIds": [1]}]})"_ba
            << 404;
        QTest::newRow("a picture that is not one")
            << update << R"({"name": "Otra", "photo": "aGVsbG8= png"})"_ba << 422;
        // A file travels as base64, a space and its extension. Here the content is the accepted
        // one and only the extension is wrong.
        QTest::newRow("a certificate that is not .p12")
            << upload
            << json({{"electronicSignatureName", "firma.pem"},
                     {"electronicSignatureFile", QString::fromLatin1(certificate) + " pem"}})
            << 422;
        QTest::newRow("a certificate that is not PKCS #12")
            << upload
            << json({{"electronicSignatureName", "firma.p12"},
                     {"electronicSignatureFile", "aGVsbG8= p12"}})
            << 422;
        // 70 * 1024 is 71,680 bytes, above the 65,536 of 64 kB even before base64 makes it a third
        // longer.
        QTest::newRow("a certificate over 64 kB")
            << upload
            << json({{"electronicSignatureName", "firma.p12"},
                     {"electronicSignatureFile",
                      QString::fromLatin1(QByteArray(70 * 1024, '\x30').toBase64()) + " p12"}})
            << 422;
        QTest::newRow("an expiry that is not a date")
            << upload
            << json({{"electronicSignatureName", "firma.p12"},
                     {"electronicSignatureFile", QString::fromLatin1(certificate) + " P12"},
                     {"electronicSignatureExpDate", "mañana"}})
            << 422;
        QTest::newRow("a certificate without its file")
            << upload << json({{"electronicSignatureName", "firma.p12"}}) << 422;
        QTest::newRow("a certificate without its name")
            << upload
            << json({{"electronicSignatureFile", QString::fromLatin1(certificate) + " p12"}})
            << 422;
        QTest::newRow("a certificate's name past its length")
            << upload
            << json({{"electronicSignatureName", QString(251, u'f')},
                     {"electronicSignatureFile", QString::fromLatin1(certificate) + " p12"}})
            << 422;
        QTest::newRow("a certificate's password as a number")
            << upload
            << json({{"electronicSignatureName", "firma.p12"},
                     {"electronicSignatureFile", QString::fromLatin1(certificate) + " p12"},
                     {"electronicSignaturePassword", 2026}})
            << 422;
        QTest::newRow("a certificate's password past its length")
            << upload
            << json({{"electronicSignatureName", "firma.p12"},
                     {"electronicSignatureFile", QString::fromLatin1(certificate) + " p12"},
                     {"electronicSignaturePassword", QString(31, u'p')}})
            << 422;
        QTest::newRow("an expiry that is a number")
            << upload
            << json({{"electronicSignatureName", "firma.p12"},
                     {"electronicSignatureFile", QString::fromLatin1(certificate) + " p12"},
                     {"electronicSignatureExpDate", 20270630}})
            << 422;
    }
    void brokenCompanySettingsAreRefused() {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const QString currentUser = _server.api("/authentication/CurrentUser");
        const QJsonObject before = companyOf(rawExchange("GET", currentUser, {}, _tokens["admin"]));
        // Two failed answers would both give an empty company and compare as equal, so the test
        // insists on a real one first.
        QVERIFY(!before.isEmpty());
        QCOMPARE(rawExchange("POST", _server.api(path), body, _tokens["admin"]).status, status);
        // The whole company is compared, not just the field sent. Many rows carry a valid new name
        // beside the broken value, and storing that name before refusing the rest would show up
        // here.
        QCOMPARE(companyOf(rawExchange("GET", currentUser, {}, _tokens["admin"])), before);
    }

    // Each operating mode can be served; the certificate, the clearing of the
    // data and the ERP's pulls answer as that mode allows.
    void theCompanyInEachMode() {
        for (const char *mode : {"plain", "erp", "billing"}) {
            // A server of its own for each mode, stopped when the variable goes out of scope at
            // the end of the turn. The shared server keeps its data, although this test clears the
            // orders.
            DemoServerProcess server({QStringLiteral("--company-mode"), QLatin1String(mode)});
            QVERIFY2(server.start(), mode);
            // Written out because the class's signIn asks the shared server, whose tokens are of
            // no use here.
            const QString token = rawExchange("POST", server.api("/authentication/login"),
                                              loginBody("admin", "Admin-2026"))
                                      .json()
                                      .value("token")
                                      .toString();
            const QJsonObject company =
                companyOf(rawExchange("GET", server.api("/authentication/CurrentUser"), {}, token));
            const bool erp = qstrcmp(mode, "erp") == 0;
            const bool billing = qstrcmp(mode, "billing") == 0;
            // What sets the modes apart: plain has no integration; erp has integration and a wsip;
            // billing has integration, electronic invoicing and a stored certificate name. Each
            // line compares with a bool, so it also checks that the field is off or empty in the
            // other modes.
            QCOMPARE(company.value("integration").toBool(), erp || billing);
            QCOMPARE(company.value("facturacionElectronicaEcuador").toBool(), billing);
            QCOMPARE(company.value("wsip").toString().isEmpty(), !erp);
            QCOMPARE(company.value("electronicSignatureName").toString().isEmpty(), !billing);
            QCOMPARE(rawExchange("GET", server.api("/clients/KELOClients"), {}, token).status,
                     erp ? 200 : 406);

            const QByteArray certificate = QByteArray("\x30\x82\x01\x02").toBase64();
            // Accepted in each mode, also where no certificate was stored before. The extension is
            // in capitals in both the name and the file, so its case must not matter.
            QCOMPARE(rawExchange("POST", server.api("/companies/uploadDigitalSignature"),
                                 json({{"electronicSignatureName", "nueva.P12"},
                                       {"electronicSignatureFile",
                                        QString::fromLatin1(certificate) + " P12"},
                                       {"electronicSignatureExpDate", "2027-06-30T00:00:00.000Z"}}),
                                 token)
                         .status,
                     200);
            const QJsonObject after =
                companyOf(rawExchange("GET", server.api("/authentication/CurrentUser"), {}, token));
            QCOMPARE(after.value("electronicSignatureName").toString(),
                     QStringLiteral("nueva.P12"));
            // Without a new password the stored one stays.
            QCOMPARE(after.value("electronicSignaturePassword"),
                     company.value("electronicSignaturePassword"));

            // Comes last because it removes the orders; the count that follows must then be zero.
            QCOMPARE(
                rawExchange("GET", server.api("/companies/clearTransactions"), {}, token).status,
                200);
            QCOMPARE(rawExchange("GET", server.api("/orders"), {}, token)
                         .json()
                         .value("orders")
                         .toArray()
                         .size(),
                     0);
        }
    }
};

// Supplies main() for the test program. As the class with Q_OBJECT is declared in a .cpp, its
// generated moc code has to be included after it, or the program would not link.
QTEST_MAIN(TestDemoServerLimits)
#include "tst_demo_server_limits.moc"
