#include "demo_server_calls.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
using DemoServerCalls::signIn;

// `count` clients from `first` on, each its own identification; the row at
// `broken` (from 0), if any, without its name.
QByteArray clients(int first, int count, int broken = -1) {
    QJsonArray rows;
    for (int i = first; i < first + count; ++i) {
        QJsonObject row{{"key", QString::number(1790000000 + i)},
                        {"ruc", QString::number(1790000000 + i)},
                        {"name", QStringLiteral("Cliente por partes %1").arg(i)},
                        {"city", "Loja"}};
        if (i - first == broken)
            row.remove("name");
        rows.append(row);
    }
    return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

QString partPath(const QString &id, int part, int parts) {
    return QStringLiteral("/clients/migrateclients?importId=%1&part=%2&parts=%3")
        .arg(id)
        .arg(part)
        .arg(parts);
}
} // namespace

// An import sent in parts: each part but the last is kept aside, the last
// imports them all in one go, and a broken or incomplete import stores
// nothing.
class TestDemoServerImportParts : public QObject {
    Q_OBJECT
private:
    DemoServerProcess _server;
    QString _token;

    int send(const QString &path, const QByteArray &body, QString *text = nullptr) {
        const RawAnswer answer = rawExchange("POST", _server.api(path), body, _token);
        if (text)
            *text = answer.text();
        return answer.status;
    }
    // How many stored clients a search for the imports' names finds.
    int imported() {
        const QJsonObject page =
            rawExchange("GET", _server.api("/clients?page=1&query=por%20partes"), {}, _token)
                .json();
        return page["metadata"]["totalCount"].toInt();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        _token = signIn(_server);
        QVERIFY(!_token.isEmpty());
    }

    // A user keeps a few imports open at a time: each holds its parts on the
    // server's disk until its last comes. Finishing one makes room again.
    void aUserKeepsAFewImportsOpen() {
        DemoServerProcess server;
        QVERIFY(server.start());
        const QString token = signIn(server);
        const auto sent = [&](const QString &path, const QByteArray &body) {
            return rawExchange("POST", server.api(path), body, token).status;
        };
        for (int i = 0; i < 3; ++i)
            QCOMPARE(sent(partPath(QStringLiteral("open%1").arg(i), 1, 2), clients(10 * i, 10)),
                     200);
        QCOMPARE(sent(partPath("one-more", 1, 2), clients(40, 10)), 429);
        // The parts of an open import are still taken.
        QCOMPARE(sent(partPath("open0", 1, 2), clients(0, 10)), 200);
        QCOMPARE(sent(partPath("open0", 2, 2), clients(50, 10)), 200);
        QCOMPARE(sent(partPath("one-more", 1, 2), clients(40, 10)), 200);
    }

    void thePartsAreImportedTogetherAtTheLast() {
        const int before = imported();
        QCOMPARE(send(partPath("whole", 1, 3), clients(0, 40)), 200);
        QCOMPARE(send(partPath("whole", 2, 3), clients(40, 40)), 200);
        QCOMPARE(imported(), before); // kept aside, not stored yet
        // A part sent again replaces the one kept.
        QCOMPARE(send(partPath("whole", 2, 3), clients(40, 40)), 200);
        QCOMPARE(send(partPath("whole", 3, 3), clients(80, 5)), 200);
        QCOMPARE(imported(), before + 85);
        // Its parts are gone with it: the same last part again finds none.
        QString text;
        QCOMPARE(send(partPath("whole", 3, 3), clients(80, 5), &text), 409);
    }

    // Nothing of an import whose last part fails is stored, and the failing
    // row is named by its place in the whole import.
    void aBrokenOrIncompleteImportStoresNothing_data() {
        QTest::addColumn<QList<int>>("sent"); // the parts sent, of 3
        QTest::addColumn<int>("brokenPart");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("id");
        QTest::newRow("a row without a name in the second part")
            << QList<int>{1, 2, 3} << 2 << 422 << QStringLiteral("Row 17:") << "broken-row";
        QTest::newRow("the second part never came")
            << QList<int>{1, 3} << 0 << 409 << QString() << "missing-part";
        QTest::newRow("only the last part came")
            << QList<int>{3} << 0 << 409 << QString() << "last-alone";
    }
    void aBrokenOrIncompleteImportStoresNothing() {
        QFETCH(QList<int>, sent);
        QFETCH(int, brokenPart);
        QFETCH(int, status);
        QFETCH(QString, said);
        const int before = imported();
        QFETCH(QString, id);
        QString text;
        int last = 0;
        for (int part : sent)
            last = send(partPath(id, part, 3),
                        clients(1000 + 10 * part, 10, part == brokenPart ? 6 : -1), &text);
        QCOMPARE(last, status);
        QVERIFY2(text.contains(said), qPrintable(text));
        QCOMPARE(imported(), before);
    }

    void aPartOutOfRangeIsRefused_data() {
        QTest::addColumn<QString>("query");
        QTest::newRow("part 0") << "importId=a&part=0&parts=2";
        QTest::newRow("a part past the last") << "importId=a&part=3&parts=2";
        QTest::newRow("too many parts") << "importId=a&part=1&parts=201";
        QTest::newRow("no number") << "importId=a&part=one&parts=2";
        QTest::newRow("no parts") << "importId=a&part=1";
        QTest::newRow("an id with a slash") << "importId=a%2Fb&part=1&parts=2";
        QTest::newRow("an empty id") << "importId=&part=1&parts=2";
    }
    void aPartOutOfRangeIsRefused() {
        QFETCH(QString, query);
        QCOMPARE(send("/clients/migrateclients?" + query, clients(2000, 1)), 422);
    }
};

QTEST_MAIN(TestDemoServerImportParts)
#include "tst_demo_server_import_parts.moc"
