/*
 * Starts the demo server as a process of its own, mostly on a database file in a temporary folder,
 * then checks what it kept through HTTP requests or by opening the file directly. The restart
 * tests write through one server, end it, and read through a second server given the same path.
 * The upgrade tests let a server make a current database, turn its tables back to an earlier state
 * with SQL, and start a server again so that it converts them. Server and SQL connection live in
 * nested blocks, so that one has let go of the file before the other opens it. The folder is
 * shared by the whole run, so each data file has a name of its own.
 */
#include "demo_server_calls.h"
#include "interrupted_import.h"

#include "platform/json/json.h"
#include "records/orders/edit_order_state_model.h"
#include "records/shared/calculations/document_figures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
using DemoServerCalls::listedOrders;

QByteArray loginBody(const QString &user, const QString &password) {
    return QJsonDocument(QJsonObject{{"username", user}, {"password", password}}).toJson();
}

// Signs in as the user `cajero`, who may not open the drawer without a sale.
// `DemoServerCalls::signIn`, called by its full name in the drawer test, is another function with
// a user who may. An answer without a token gives an empty string, which shows only when a later
// request is refused.
QString signIn(const DemoServerProcess &server) {
    return rawExchange("POST", server.api("/authentication/login"),
                       loginBody("cajero", "Cajero-2026"))
        .json()
        .value("token")
        .toString();
}

// A stored row as the server kept it before amounts were whole cents: each
// amount a number with decimals, and no figures.
QJsonObject inDecimals(QJsonObject row) {
    // Changes the object in place, and only those keys that hold a number: 633 becomes 6.33. Rows
    // of different tables can therefore share one list of keys.
    const auto decimals = [](QJsonObject &object, std::initializer_list<const char *> keys) {
        for (const char *key : keys) {
            // Without this test a missing key would be added with the value 0, because
            // `operator[]` on a JSON object inserts what it does not find.
            if (object.value(key).isDouble())
                object[key] = object.value(key).toDouble() / 100;
        }
    };
    // Applies `change` to each element of the list under `key`. Qt's JSON arrays hand out copies,
    // so an element is taken out, changed and put back, and the list itself is put back at the
    // end.
    const auto each = [](QJsonObject &object, const char *key, const auto &change) {
        QJsonArray list = object.value(key).toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            QJsonObject element = list.at(i).toObject();
            change(element);
            list.replace(i, element);
        }
        // A row without the list must stay without it: writing back unconditionally would give it
        // an empty one.
        if (object.contains(key))
            object[key] = list;
    };
    // The keys of all the tables that the conversion test rewrites, in one list; a row has only
    // some of them.
    decimals(row, {"subtotal", "discountTotal", "taxTotal", "total", "valuePaid", "due",
                   "cashBalance", "missing", "leftOver", "closingCash"});
    // Taxes lie one level deeper, in a list inside each line, so the helper is used within itself.
    // The inner change has to be made before the line is put back.
    each(row, "lines", [&](QJsonObject &line) {
        decimals(line, {"subtotal", "discountTotal", "taxTotal", "total"});
        each(line, "taxes", [&](QJsonObject &tax) { decimals(tax, {"totalTax"}); });
    });
    each(row, "products", [&](QJsonObject &line) { decimals(line, {"total"}); });
    // Rows of the earlier kind had no figures, and one left here would still be in cents beside
    // amounts in decimals.
    row.remove("figures");
    return row;
}

// Only the quantity varies, so a test can recognise its order by it. The price is sent as a
// decimal number, not in cents.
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
    // Deleted with all its files when the test object goes. Two tests using the same file name
    // would see each other's data.
    QTemporaryDir _folder;

    // The sample shop's content; empty when it cannot be read.
    static QJsonObject sampleShop() {
        // A file that opens but holds no valid JSON object also gives an empty result, so callers
        // check `isEmpty()` before they change anything.
        QFile seed(QStringLiteral(KELO_DEMO_SEED));
        if (!seed.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(seed.readAll()).object();
    }

    // `content` written as a data file of the earlier kind (one JSON document)
    // named `name`; its path, or nothing when it cannot be written.
    QString earlierDataFile(const QString &name, const QJsonObject &content) const {
        // The file is flushed and closed by its destructor on return, so a server started with the
        // path afterwards finds the whole document.
        const QString path = _folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(content).toJson()) < 0)
            return {};
        return path;
    }

private Q_SLOTS:
    // Qt Test runs this slot first and skips the tests when it fails, so none of them has to check
    // the folder again.
    void initTestCase() { QVERIFY(_folder.isValid()); }

    // The server is killed, not asked to stop, so it gets no chance to save on the way out: the
    // order must be in the file by the time its answer has arrived.
    void keepsItsDataAcrossRestarts() {
        const QString data = _folder.filePath(QStringLiteral("restarts.db"));
        // Declared outside the block because the id is all that is carried from the first server
        // to the second, apart from the file.
        qint64 id = 0;
        {
            DemoServerProcess server({QStringLiteral("--data"), data});
            QVERIFY(server.start());
            const RawAnswer created =
                rawExchange("POST", server.api("/orders/create"), orderBody(3), signIn(server));
            QCOMPARE(created.status, 200);
            // The create call answers with the bare id as text, not with a JSON object.
            id = created.body.toLongLong();
            server.kill();
        }
        QFile file(data);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // An SQLite 3 file begins with a 16-byte header: these 15 characters and a zero byte. This
        // shows that the data is kept in a real database and not in a JSON document.
        QVERIFY(file.read(16).startsWith("SQLite format 3"));

        DemoServerProcess again({QStringLiteral("--data"), data});
        QVERIFY(again.start());
        const RawAnswer order = rawExchange(
            "GET", again.api(QStringLiteral("/orders/order/%1").arg(id)), {}, signIn(again));
        QCOMPARE(order.status, 200);
        const QJsonObject edited = order.json();
        // The 3 given to `orderBody` above, read back by a process that never received the
        // request.
        QCOMPARE(edited["products"][0]["quantity"].toDouble(), 3.0);
    }

    // A create request sent again with its key (the client had no answer)
    // gets the order the first one made, also after a restart; another key,
    // or none, makes another; a key of another form is refused.
    void aRequestKeyMakesOneOrder() {
        const QString data = _folder.filePath(QStringLiteral("keys.db"));
        QString token;
        // The token is captured by reference, so the one assigned after the restart is used by the
        // later calls without making the lambda again.
        const auto create = [&token](const DemoServerProcess &server, const QByteArray &key) {
            QList<std::pair<QByteArray, QByteArray>> headers;
            // Null and empty differ here: `QByteArray()` sends no header at all, while an empty
            // but non-null key would still send the header with no value.
            if (!key.isNull())
                headers.append({"Idempotency-Key", key});
            return rawExchange("POST", server.api("/orders/create"), orderBody(2), token, headers);
        };
        const QByteArray key = "3f6c2a9e-5b1d-4e7a-9c0f-2d8b7e6a1c44";
        qint64 first = 0;
        {
            DemoServerProcess server({QStringLiteral("--data"), data});
            QVERIFY(server.start());
            token = signIn(server);
            // Counted before and after, because an equal id in the second answer would not show by
            // itself that no second order was stored.
            const int before = int(listedOrders(server, token).size());
            const RawAnswer made = create(server, key);
            QCOMPARE(made.status, 200);
            first = made.body.toLongLong();
            QCOMPARE(create(server, key).body.toLongLong(), first);
            QCOMPARE(int(listedOrders(server, token).size()), before + 1);
            server.kill();
        }
        DemoServerProcess again({QStringLiteral("--data"), data});
        QVERIFY(again.start());
        token = signIn(again);
        // The new process shares only the database file with the killed one, so the key and the id
        // it led to must have been stored there.
        QCOMPARE(create(again, key).body.toLongLong(), first);
        const qint64 other = create(again, "another-key").body.toLongLong();
        // `toLongLong()` gives 0 for a body that is not a number, so without the test against 0 an
        // error answer would pass as a different order.
        QVERIFY(other != first && other != 0);
        const qint64 none = create(again, QByteArray()).body.toLongLong();
        QVERIFY(none != first && none != other && none != 0);
        // One key with a space, one of 65 characters and one with letters outside ASCII: each must
        // be answered with 422.
        for (const QByteArray &bad : {QByteArray("a b"), QByteArray(65, 'a'), QByteArray("ключ")})
            QCOMPARE(create(again, bad).status, 422);
    }

    // Orders are sent ten at a time and the server is killed while some are
    // still on their way: each one answered before is there after.
    void aKilledServerLosesNoAcknowledgedWrite() {
        const QString data = _folder.filePath(QStringLiteral("killed.db"));
        // Collected over all five rounds and checked once at the end, so an order of the first
        // round must also survive the four later kills of the same file.
        QSet<qint64> acknowledged;
        for (int round = 0; round < 5; ++round) {
            DemoServerProcess server({QStringLiteral("--data"), data});
            QVERIFY(server.start());
            const QString token = signIn(server);
            // Must be declared before the replies. The manager is their parent, and locals are
            // destroyed in reverse order, so each reply is deleted by its pointer first and the
            // manager does not delete it a second time.
            QNetworkAccessManager network;
            std::vector<std::unique_ptr<QNetworkReply>> replies;
            for (int i = 0; i < 10; ++i) {
                QNetworkRequest request{QUrl(server.api("/orders/create"))};
                request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
                request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
                // `post()` returns without waiting for the answer, which is what lets several
                // requests be under way at the moment of the kill.
                replies.emplace_back(network.post(request, orderBody(i + 1)));
            }
            // Killed as soon as a few are answered, with the rest in flight.
            const auto answered = [&replies] {
                return std::count_if(replies.cbegin(), replies.cend(),
                                     [](const auto &reply) { return reply->isFinished(); });
            };
            // The threshold rises from 1 to 5 answers with the rounds, so the kill falls at a
            // different point of the writing each time. The macro also runs the event loop,
            // without which no reply would ever finish.
            QTRY_VERIFY_WITH_TIMEOUT(answered() >= 1 + round, 10000);
            server.kill();
            // The requests cut off by the kill finish too, with an error. Waiting for all ten
            // means that answers which arrived just before it are counted as well.
            QTRY_COMPARE_WITH_TIMEOUT(answered(), qsizetype(replies.size()), 10000);
            for (const auto &reply : replies) {
                // Only an answer received whole with status 200 is a promise. A request that
                // failed here may still have been stored, so the final check goes one way:
                // acknowledged orders must be listed, and others may be.
                if (reply->error() == QNetworkReply::NoError &&
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
                    acknowledged.insert(reply->readAll().toLongLong());
            }
        }
        // With an empty set the loop below would check nothing and the test would pass without
        // proving anything.
        QVERIFY(!acknowledged.isEmpty());
        DemoServerProcess after({QStringLiteral("--data"), data});
        QVERIFY(after.start());
        const QSet<qint64> listed = listedOrders(after, signIn(after));
        for (qint64 id : acknowledged)
            QVERIFY2(listed.contains(id), qPrintable(QString::number(id)));
    }

    // A server killed while an import is staged stores nothing of it, and
    // drops what it staged at its next start.
    void aKilledImportLeavesNothing() {
        const QString data = _folder.filePath(QStringLiteral("killed-import.db"));
        // The helper gets the server's arguments and a function that opens a second connection to
        // the same file, so this test only settles which database is used.
        killAnImportWhileItIsStaged({QStringLiteral("--data"), data}, [&data] {
            QSqlDatabase peer =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peer"));
            peer.setDatabaseName(data);
            peer.open();
            return peer;
        });
        // Connections are registered by name for the whole process. This one is removed once the
        // helper has returned, since Qt warns when a connection is removed while still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("peer"));
    }

    // An order keeps the taxes and the client's discount it was priced with:
    // the catalogue changed later, its view still shows the total it was
    // stored and printed with.
    void anOrderKeepsWhatItWasPricedWith() {
        DemoServerProcess server;
        QVERIFY(server.start());
        const QString token = signIn(server);
        // Two beers (ICE and IVA 15 %) for a client with 10 % off.
        const QByteArray order =
            QJsonDocument(QJsonObject{{"clientId", 16},
                                      {"products", QJsonArray{QJsonObject{{"productId", 16},
                                                                          {"quantity", 2},
                                                                          {"price", 2.2},
                                                                          {"discount", 0}}}}})
                .toJson();
        const RawAnswer created = rawExchange("POST", server.api("/orders/create"), order, token);
        QCOMPARE(created.status, 200);
        const QString id = QString::fromLatin1(created.body);
        // Sorted by id downwards, the first row is the order made last, which is the one under
        // test. Each call asks the server again, so the same lambda serves before and after the
        // changes.
        const auto listed = [&] {
            const QJsonArray rows =
                rawExchange("GET", server.api("/orders?orderBy=Order.Id&orderType=desc"), {}, token)
                    .json()["orders"]
                    .toArray();
            return rows.first()["order"]["total"].toDouble();
        };
        const double total = listed();
        // (4.40 + 0.72) × 1.15 less 10 %: 5.29920, kept as 5.30.
        QCOMPARE(total, 5.3);

        // The rate drops from 15 to 12. Priced anew from the catalogue, the order would come to
        // 5.12 × 1.12 less 10 % = 5.16, so a total that still reads 5.30 shows that the stored
        // taxes were used.
        const QByteArray iva12 = R"({"id": 1, "typeId": 3, "value": 12, "taxCode": 2,
            "percentCode": 2, "taxOnTax": "TaxOnTax", "useValue": false})";
        const QString admin = rawExchange("POST", server.api("/authentication/login"),
                                          loginBody("admin", "Admin-2026"))
                                  .json()
                                  .value("token")
                                  .toString();
        QCOMPARE(rawExchange("POST", server.api("/taxes/update"), iva12, admin).status, 200);

        const RawAnswer opened = rawExchange("GET", server.api("/orders/order/" + id), {}, token);
        const auto shown = Json::decode<EditOrderStateModel>(opened.body);
        QVERIFY(shown);
        // The total is worked out again from the opened order's lines and its client's discount,
        // so the view must carry the old tax and discount themselves and not just a stored total.
        const DocumentFigures figures =
            DocumentFigures::of(shown->products.toList(), shown->client.discount);
        // In whole cents, while the list answers in decimals: 530 here is the 5.3 above.
        QCOMPARE(figures.total, 530);
        QCOMPARE(listed(), total);

        // Changed, it keeps them for the beers it had, and prices a new
        // cappuccino (IVA, now 12 %) as the catalogue is now: 5.30 + 2.25 ×
        // 1.12 less 10 % = 7.57.
        QJsonObject changed = QJsonDocument::fromJson(order).object();
        // The update sends the body of the create call with the id and one more line. It names no
        // taxes, so those of the beers can only come from the order as stored.
        changed["id"] = id.toLongLong();
        QJsonArray lines = changed["products"].toArray();
        lines.append(
            QJsonObject{{"productId", 3}, {"quantity", 1}, {"price", 2.25}, {"discount", 0}});
        changed["products"] = lines;
        QCOMPARE(rawExchange("POST", server.api("/orders/update"), QJsonDocument(changed).toJson(),
                             token)
                     .status,
                 200);
        // Each way of getting it wrong gives another sum: 7.43 if the beers too were priced at 12
        // %, and 7.63 if the cappuccino took the old 15 %.
        QCOMPARE(listed(), 7.57);
        const auto reopened = Json::decode<EditOrderStateModel>(
            rawExchange("GET", server.api("/orders/order/" + id), {}, token).body);
        QVERIFY(reopened);
        QCOMPARE(DocumentFigures::of(reopened->products.toList(), reopened->client.discount).total,
                 757);
    }

    // A database of before the amounts were kept in cents (numbers with
    // decimals, some below the cent) is converted at the next start: each
    // amount to the cent, the documents' total columns too.
    void amountsOfAnEarlierDatabaseBecomeCents() {
        const QString data = _folder.filePath(QStringLiteral("decimals.db"));
        {
            // Started only so that it makes and fills a database, which is then turned back by
            // hand.
            DemoServerProcess server({QStringLiteral("--data"), data});
            QVERIFY(server.start());
        }
        {
            // Invoice 102 and its payment as the earlier server kept them: as
            // the seed file writes them, 6.325 and all.
            QFile seed(QStringLiteral(KELO_DEMO_SEED));
            QVERIFY(seed.open(QIODevice::ReadOnly));
            const QJsonObject content = QJsonDocument::fromJson(seed.readAll()).object();
            // The second entry of each list in the seed, which the server stores under id 2; the
            // loop below relies on that.
            const QJsonObject invoice = content["invoices"][1].toObject();
            const QJsonObject payment = content["payments"][1].toObject();
            // Both amounts must lie on half a cent, or the test would no longer show how the
            // conversion rounds.
            QCOMPARE(invoice["total"].toDouble(), 6.325);
            QCOMPARE(payment["valuePaid"].toDouble(), 6.325);
            QSqlDatabase database =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("earlier"));
            database.setDatabaseName(data);
            QVERIFY(database.open());
            {
                // The query has a block of its own because it must be gone before the connection
                // is closed and removed.
                QSqlQuery query(database);
                for (const QString &statement : DemoServerCalls::beforeTheFiguresStep())
                    QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
                // With these rows gone the database counts as one that has not had step 5 or any
                // later one, so the next start runs them. The tables must match that state, hence
                // the statements before and the drops after.
                QVERIFY(query.exec("DELETE FROM schema_version WHERE version >= 5"));
                // Step 6 made the sign-ins' tables.
                QVERIFY(query.exec("DROP TABLE sign_in_tokens"));
                QVERIFY(query.exec("DROP TABLE throttle_counts"));
                for (const char *table :
                     {"orders", "invoices", "creditNotes", "payments", "refunds", "drawers"}) {
                    // All rows are read before the first is written, because the same query object
                    // is prepared again for the updates.
                    QList<std::pair<qint64, QJsonObject>> rows;
                    QVERIFY(query.exec(
                        QStringLiteral("SELECT id, body FROM %1").arg(QLatin1String(table))));
                    while (query.next())
                        rows.append(
                            {query.value(0).toLongLong(),
                             QJsonDocument::fromJson(query.value(1).toByteArray()).object()});
                    query.finish();
                    for (auto [id, row] : rows) {
                        // These two rows come from the seed because the database already holds
                        // them in whole cents: 633 divided by 100 gives 6.33, and the half cent of
                        // 6.325 could not be brought back.
                        if (id == 2 && QByteArray(table) == "invoices")
                            row = invoice;
                        else if (id == 2 && QByteArray(table) == "payments")
                            row = payment;
                        else
                            row = inDecimals(row);
                        // The documents' lists sort by a total column of their own.
                        const bool totalled = QByteArray(table) == "orders" ||
                                              QByteArray(table) == "invoices" ||
                                              QByteArray(table) == "creditNotes";
                        // Values are bound by position, so the order below must follow the
                        // statement: body, then the total for the tables that have that column,
                        // then the id.
                        QVERIFY(query.prepare(
                            QStringLiteral("UPDATE %1 SET body = ?%2 WHERE id = ?")
                                .arg(QLatin1String(table),
                                     totalled ? QStringLiteral(", total = ?") : QString())));
                        query.addBindValue(QString::fromUtf8(QJsonDocument(row).toJson()));
                        if (totalled)
                            query.addBindValue(row.value("total").toDouble());
                        query.addBindValue(id);
                        QVERIFY(query.exec());
                    }
                }
            }
            database.close();
        }
        // The block above has ended, so no handle to the connection is left when its name is
        // removed.
        QSqlDatabase::removeDatabase(QStringLiteral("earlier"));

        DemoServerProcess server({QStringLiteral("--data"), data});
        QVERIFY(server.start());
        const QString token = signIn(server);
        const QJsonObject invoice =
            rawExchange("GET", server.api("/invoices?query=000000102"), {}, token).json();
        // 6.325 is kept as 633 cents: the half cent is rounded up, and the answer is in decimals
        // again.
        QCOMPARE(invoice["invoices"][0]["invoice"]["total"].toDouble(), 6.33);
        const QJsonObject paid =
            rawExchange("GET", server.api("/invoices/Payment/2"), {}, token).json();
        QCOMPARE(paid["valuePaid"].toDouble(), 6.33);
        // Invoice and payment must round the same way; with 6.33 against 6.32 a cent would remain
        // due.
        QCOMPARE(paid["due"].toDouble(), 0.0);
        // Sorted by total as cents, the invoice of 6.33 comes before that of 8.34.
        const QJsonObject sorted =
            rawExchange("GET", server.api("/invoices?orderBy=Invoice.Total&orderType=asc"), {},
                        token)
                .json();
        QCOMPARE(sorted["invoices"][0]["invoice"]["total"].toDouble(), 6.33);
    }

    // Opening the cash drawer without a sale is a right of its own, which a
    // database made before it grants to the roles that administer roles; each
    // opening is kept with who and when.
    void drawerOpeningsAreGrantedAndLogged() {
        const QString data = _folder.filePath(QStringLiteral("openings.db"));
        // One connection name used twice in turn, before and after the server runs, and removed
        // each time so that it can be added again.
        const QString name = QStringLiteral("openings");
        {
            DemoServerProcess server({QStringLiteral("--data"), data});
            QVERIFY(server.start());
        }
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setDatabaseName(data);
            QVERIFY(database.open());
            QSqlQuery query(database);
            // A database made before the openings had none of the later steps either.
            QVERIFY(query.exec("DROP TABLE drawer_openings"));
            QVERIFY(query.exec("DROP TABLE request_keys"));
            // Adding the two lists gives one, run in order: first the statements for the joined
            // texts, then those for the kitchen.
            for (const QString &statement : DemoServerCalls::beforeTheJoinedTextsStep() +
                                                DemoServerCalls::beforeTheKitchenStep())
                QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
            // Makes the next start run step 9 and those after it again, the one that grants the
            // drawer right among them.
            QVERIFY(query.exec("DELETE FROM schema_version WHERE version >= 9"));
            QList<std::pair<qint64, QJsonObject>> roles;
            QVERIFY(query.exec("SELECT id, body FROM roles"));
            while (query.next())
                roles.append({query.value(0).toLongLong(),
                              QJsonDocument::fromJson(query.value(1).toByteArray()).object()});
            query.finish();
            // Both routes are taken from every role, so a role that has them after the next start
            // can only have got them from the upgrade.
            for (auto [id, role] : roles) {
                QJsonArray before;
                for (const QJsonValue &route : role["routes"].toArray()) {
                    if (route != "/settings/till" && route != "Action/drawerbalance/openDrawer")
                        before.append(route);
                }
                role["routes"] = before;
                QVERIFY(query.prepare("UPDATE roles SET body = ? WHERE id = ?"));
                query.addBindValue(QJsonDocument(role).toJson(QJsonDocument::Compact));
                query.addBindValue(id);
                QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
            }
        }
        QSqlDatabase::removeDatabase(name);
        QString adminId;
        {
            DemoServerProcess server({QStringLiteral("--data"), data});
            QVERIFY(server.start());
            const QString admin = DemoServerCalls::signIn(server);
            QVERIFY(!admin.isEmpty());
            const QJsonObject me =
                rawExchange("GET", server.api("/authentication/CurrentUser"), {}, admin).json();
            adminId = me["user"]["id"].toString();
            QVERIFY(me["roleRoutes"].toArray().contains(QJsonValue("/settings/till")));
            const QString open = QStringLiteral("/DrawerBalance/OpenDrawer");
            QCOMPARE(rawExchange("POST", server.api(open), {}, admin).status, 200);
            // The cashier is refused, and the refusal must leave no trace in the log, which the
            // last check on the table confirms.
            QCOMPARE(rawExchange("POST", server.api(open), {}, signIn(server)).status, 403);
        }
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setDatabaseName(data);
            QVERIFY(database.open());
            QSqlQuery query(database);
            QVERIFY(query.exec("SELECT user_id, opened_ms FROM drawer_openings"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), adminId);
            // Milliseconds since 1970, allowed to differ by ten minutes either way, so a slow run
            // still passes while a time in seconds would not.
            QVERIFY(qAbs(query.value(1).toLongLong() - QDateTime::currentMSecsSinceEpoch()) <
                    600000);
            // Two requests were sent but only one opened the drawer, so there must be exactly one
            // row.
            QVERIFY(!query.next());
        }
        QSqlDatabase::removeDatabase(name);
    }

    // The company gets a name that the sample shop does not have, so finding it in the answer
    // shows that the server read this file and did not fill a new database with its own content.
    void anEarlierDataFileBecomesTheDatabase() {
        QJsonObject content = sampleShop();
        QVERIFY(!content.isEmpty());
        QJsonObject company = content["company"].toObject();
        company["name"] = QStringLiteral("Cafetería de Antes");
        content["company"] = company;
        const QString data = earlierDataFile(QStringLiteral("earlier.json"), content);
        QVERIFY(!data.isEmpty());

        DemoServerProcess server({QStringLiteral("--data"), data});
        QVERIFY(server.start());
        const RawAnswer me =
            rawExchange("GET", server.api("/authentication/CurrentUser"), {}, signIn(server));
        const QJsonObject user = me.json();
        QCOMPARE(user["user"]["company"]["name"].toString(), QStringLiteral("Cafetería de Antes"));
        // The suffix is added to the full name, giving `earlier.json.json-backup`: the old
        // document is kept beside the database that now has its path.
        QVERIFY(QFile::exists(data + QStringLiteral(".json-backup")));
    }

    // An order of the file sold a product that the file does not hold: the
    // server does not start, and says which.
    void anEarlierDataFileNamingWhatIsNotThereIsRefused() {
        QJsonObject content = sampleShop();
        QVERIFY(!content.isEmpty());
        QJsonArray orders = content["orders"].toArray();
        QJsonObject order = orders.first().toObject();
        // Qt's JSON values are copies, so changing one line means taking out each level and
        // putting it back in turn: line, lines, order, orders, content. A level left out would
        // leave the file unchanged.
        QJsonArray lines = order["lines"].toArray();
        QJsonObject line = lines.first().toObject();
        line["productId"] = 987654;
        lines.replace(0, line);
        order["lines"] = lines;
        orders.replace(0, order);
        content["orders"] = orders;
        const QString data = earlierDataFile(QStringLiteral("unknown-product.json"), content);
        QVERIFY(!data.isEmpty());

        DemoServerProcess server({QStringLiteral("--data"), data}, DemoServerProcess::Shop::New);
        // Refusing to start is the expected result here; the message must name both the list and
        // the id, so that the entry can be found in the file.
        QVERIFY(!server.start());
        QVERIFY2(server.errors().contains(QStringLiteral(
                     "an order names what is not there: Nothing in products has the id 987654.")),
                 qPrintable(server.errors()));
    }
};

// Supplies `main()` with an application object, whose event loop the network replies need. The
// `.moc` file is included after it because the class with `Q_OBJECT` is defined in a source file
// and not in a header.
QTEST_MAIN(TestDemoServerData)
#include "tst_demo_server_data.moc"
