#include "await_task.h"
#include "fake_server.h"

#include "platform/json/json_record.h"
#include "server/network/http_client.h"
#include "server/network/request_pipeline.h"

#include <QElapsedTimer>
#include <QTest>

// Answers built to make a reader slow or greedy: each is read in time that grows
// with its size alone, or refused before it is read, with the operation's own key.
namespace {
// An object's members "k0": 0, "k1": 0 ... as text, without the braces.
QByteArray manyKeys(int count) {
    QByteArray members;
    members.reserve(qsizetype(count) * 12);
    for (int i = 0; i < count; ++i)
        members += "\"k" + QByteArray::number(i) + "\":0,";
    return members;
}

QByteArray nested(int depth, const QByteArray &inner) {
    return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
}

// What the reader makes of an answer: its "name", or only its length when long.
QString readName(const JsonReader &json) {
    const QString name = json.required<QString>("name");
    return name.size() <= 64 ? name : QStringLiteral("%1 characters").arg(name.size());
}
} // namespace

class TestHostileAnswers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(_server.start()); }

    void eachAnswerIsReadOrRefusedQuickly_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome"); // the name read, or the failure's text

        const QByteArray keys = manyKeys(100000);
        const qint64 overLimit = HttpClient::answerLimit + 1024;
        QTest::newRow("100,000 keys")
            << 200 << "{" + keys + "\"name\":\"Quito\"}" << QStringLiteral("Quito");
        QTest::newRow("a key written again after 100,000 others")
            << 200 << "{\"name\":\"first\"," + keys + "\"name\":\"last\"}"
            << QStringLiteral("last");
        QTest::newRow("100,000 keys each written twice")
            << 200 << "{" + keys + keys + "\"name\":\"twice\"}" << QStringLiteral("twice");
        QTest::newRow("200 levels of lists")
            << 200 << "{\"name\":\"deep\",\"x\":" + nested(200, "1") + "}"
            << QStringLiteral("deep");
        QTest::newRow("100,000 levels of lists")
            << 200 << "{\"name\":\"deeper\",\"x\":" + nested(100000, "1") + "}"
            << QStringLiteral("things_error");
        QTest::newRow("a text of 20 MB")
            << 200 << "{\"name\":\"" + QByteArray(20 << 20, 'a') + "\"}"
            << QStringLiteral("20971520 characters");
        QTest::newRow("a list of a million numbers")
            << 200 << "{\"name\":\"numbers\",\"x\":[" + QByteArray("0,").repeated(1000000) + "0]}"
            << QStringLiteral("numbers");
        QTest::newRow("over the size limit")
            << 200 << "{\"name\":\"" + QByteArray(overLimit, 'a') + "\"}"
            << QStringLiteral("things_error");
        QTest::newRow("over the size limit, with a failing status")
            << 500 << "{\"error\":\"" + QByteArray(overLimit, 'a') + "\"}"
            << QStringLiteral("things_error");
    }
    void eachAnswerIsReadOrRefusedQuickly() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        _server.on("GET", "/things", FakeAnswer::json(status, body));
        const Operation things{
            .url = _server.url("/things"), .errorKey = "things_error", .access = Access::Anonymous};

        QElapsedTimer clock;
        clock.start();
        QString read;
        try {
            read = awaitTask(RequestPipeline::run<QString>(things, readName));
        } catch (const RepositoryError &error) {
            read = error.text();
        }
        const qint64 elapsed = clock.elapsed();

        QCOMPARE(read, outcome);
        // Generous, for slow and instrumented builds; reading any of these keys
        // one against another took minutes.
        QVERIFY2(elapsed < 15000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
    }

private:
    FakeServer _server;
};

QTEST_GUILESS_MAIN(TestHostileAnswers)
#include "tst_hostile_answers.moc"
