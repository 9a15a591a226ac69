/*
 * Runs the table tests that a repository's test inherits, driven by the list that operations()
 * gives. The data functions turn each operation into rows, and the test functions look the
 * operation up again by name, prepare the fake server's answer, run the call and compare the
 * failure text and the request. Each test has a session of its own, while the server is started
 * once and shared.
 */
#include "repository_test.h"

#include "await_task.h"
#include "server_session.h"

#include "server/network/repository_error.h"

#include <QJsonDocument>
#include <QTest>

namespace {
const QString accessToken = QStringLiteral("access-1");

// A body that no operation with a result can decode: not an object, a list, an
// integer or a text.
const QByteArray wrongShape = "true";

// Text that does not parse gives a null document after the warning.
QJsonDocument parsed(const QByteArray &json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON: %s", json.constData());
    return document;
}
} // namespace

// Constructor and destructor are defined here because the header only declares ServerSession, and
// the unique_ptr member needs the whole type to delete it.
RepositoryTest::RepositoryTest() = default;
RepositoryTest::~RepositoryTest() = default;

QString RepositoryTest::api(const QString &path) {
    return ServerSession::api(path);
}

QString RepositoryTest::failureOf(const std::function<QCoro::Task<bool>()> &run) {
    bool matches = false;
    return failureOf(run, matches);
}

// Only a RepositoryError becomes a text; any other exception passes through to the caller. On
// failure `matches` keeps the value it came with.
QString RepositoryTest::failureOf(const std::function<QCoro::Task<bool>()> &run, bool &matches) {
    try {
        matches = awaitTask(run());
        return QString();
    } catch (const RepositoryError &error) {
        return error.text();
    }
}

OperationCase RepositoryTest::operation(const QString &name) const {
    for (const OperationCase &candidate : operations()) {
        if (candidate.name == name)
            return candidate;
    }
    // Ends the program, so no return is needed after it.
    qFatal("no operation %s", qPrintable(name));
}

void RepositoryTest::initTestCase() {
    QVERIFY(_server.start());
}

void RepositoryTest::init() {
    // The tests count exactly one request, so those of the test before must go first.
    _server.clearRequests();
    _session = std::make_unique<ServerSession>(_server);
    _session->storePair(accessToken, QStringLiteral("refresh-1"));
}

void RepositoryTest::cleanup() {
    _session.reset();
}

// The row carries only the name, by which the test finds the whole case again; names must
// therefore differ, as the lookup takes the first match.
void RepositoryTest::sendsItsRequestAndDecodesTheAnswer_data() {
    QTest::addColumn<QString>("name");
    for (const OperationCase &operation : operations())
        QTest::newRow(qPrintable(operation.name)) << operation.name;
}

void RepositoryTest::sendsItsRequestAndDecodesTheAnswer() {
    QFETCH(QString, name);
    const OperationCase expected = operation(name);
    _server.on(expected.method, api(expected.path), expected.answer);

    bool matches = false;
    const QString failure = failureOf(expected.run, matches);
    // Checked before `matches`, which is also false after a failure, so that the report shows the
    // failure's text.
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(matches, "the result differs from the answer");

    QCOMPARE(_server.requests().size(), 1);
    const FakeRequest &sent = _server.requests().constFirst();
    QCOMPARE(sent.method, expected.method);
    QCOMPARE(sent.path, api(expected.path));
    QCOMPARE(sent.query, expected.query);
    QCOMPARE(sent.header("content-type"), QByteArray("application/json"));
    QCOMPARE(sent.header("accept"), QByteArray("application/json"));
    QCOMPARE(sent.header("Authorization"), "Bearer " + accessToken.toUtf8());
    // An operation without a body must send no bytes at all; otherwise the JSON is compared
    // parsed, so spacing and the order of keys do not matter.
    if (expected.body.isEmpty())
        QCOMPARE(sent.body, QByteArray());
    else
        QCOMPARE(parsed(sent.body), parsed(expected.body));
}

void RepositoryTest::mapsFailures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("text"); // empty: the decoder's reason, whatever it says

    const QByteArray json = "application/json";
    for (const OperationCase &operation : operations()) {
        QList<StatusCase> cases = operation.statuses;
        // Looks in the operation's own statuses, so a common case gives way to an own one of the
        // same status.
        const auto mapsItself = [&](int status) {
            for (const StatusCase &own : operation.statuses) {
                if (own.status == status)
                    return true;
            }
            return false;
        };
        // An operation that maps only 404 itself gets four rows: its own 404, then the common 422,
        // 201 and 500.
        for (const StatusCase &common :
             {StatusCase::fixed(404, "not_found_error"), StatusCase::fixed(422, "validation_error"),
              StatusCase::fixed(201, operation.ownKey), StatusCase::fixed(500, operation.ownKey)}) {
            if (!mapsItself(common.status))
                cases.append(common);
        }
        for (const StatusCase &mapped : cases) {
            const QString row = QStringLiteral("%1: %2").arg(operation.name).arg(mapped.status);
            if (mapped.fromBody) {
                // The server sends the expected text itself as plain text, so the row passes only
                // if the operation hands on the server's words.
                QTest::newRow(qPrintable(row))
                    << operation.name << mapped.status << mapped.text.toUtf8()
                    << QByteArray("text/plain") << mapped.text;
            } else {
                // 201 brings the body of a good answer: the server did the work.
                const QByteArray body = mapped.status == 201 ? operation.answer.body
                                                             : QByteArray(R"({"message":"no"})");
                QTest::newRow(qPrintable(row))
                    << operation.name << mapped.status << body << json << mapped.text;
            }
        }
        // Status 200 here, so the failure can come only from decoding the body. The expected text
        // is left empty when the decoder's reason is wanted, since its wording is not fixed.
        if (operation.decodes) {
            const QString row = operation.name + QStringLiteral(": wrong shape");
            QTest::newRow(qPrintable(row))
                << operation.name << 200 << wrongShape << json
                << (operation.undecodableGivesReason ? QString() : operation.ownKey);
        }
    }
}

void RepositoryTest::mapsFailures() {
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, text);
    const OperationCase failing = operation(name);
    _server.on(failing.method, api(failing.path), FakeAnswer{status, body, contentType});

    const QString failure = failureOf(failing.run);
    // With no fixed text to compare, the failure must have some text and must not be the
    // operation's own key.
    if (text.isEmpty()) {
        QVERIFY2(!failure.isEmpty(), "the operation succeeded");
        QVERIFY2(failure != failing.ownKey, qPrintable(failure));
    } else {
        QCOMPARE(failure, text);
    }
    // A failed call must not be sent again.
    QCOMPARE(_server.requests().size(), 1);
}
