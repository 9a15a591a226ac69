#pragma once

#include "fake_server.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>

class ServerSession;

// A status that an operation maps in its own way, with the text it must fail with.
struct StatusCase {
    int status = 0;
    QString text;          // the expected failure text
    bool fromBody = false; // the answer carries `text` as its body

    // Fails with a fixed text or key.
    static StatusCase fixed(int status, const QString &text) { return {status, text}; }
    // Fails with the server's own words.
    static StatusCase serverText(int status) {
        return {status, QStringLiteral("Answer %1 from the server").arg(status), true};
    }
};

// One repository operation as the table tests see it: what it must send, a 200
// answer with the check of the result decoded from it, and how it fails.
struct OperationCase {
    QString name;
    QByteArray method;    // "GET" or "POST"
    QString path;         // what follows "/api/v1", e.g. "/orders/order/57"
    QString query = {};   // the raw query, without "?"; empty: none
    QByteArray body = {}; // the JSON it must send, compared as JSON; empty: none
    FakeAnswer answer = FakeAnswer::json(200, QByteArray());
    // Runs the operation; true when its result is the one that `answer` holds.
    std::function<QCoro::Task<bool>()> run = {};
    QString ownKey = {};
    // Statuses mapped otherwise than the common rule (404 "not_found_error",
    // 422 "validation_error", any other status, 201 included, the own key).
    QList<StatusCase> statuses = {};
    // Whether a 200 answer of the wrong shape fails; and with what: the own key,
    // or, when `undecodableGivesReason`, the decoder's own reason.
    bool decodes = false;
    bool undecodableGivesReason = false;
};

// Builders of OperationCase::run. `call` starts the operation, e.g.
//   [] { return OrdersRepository().create(request); }
template <typename Call, typename Result> QCoro::Task<bool> yieldsNow(Call call, Result expected) {
    const auto result = co_await call();
    co_return result == expected;
}
template <typename Call, typename Result>
std::function<QCoro::Task<bool>()> yields(Call call, Result expected) {
    return [call, expected] { return yieldsNow(call, expected); };
}
template <typename Call> QCoro::Task<bool> completesNow(Call call) {
    co_await call();
    co_return true;
}
template <typename Call> std::function<QCoro::Task<bool>()> completes(Call call) {
    return [call] { return completesNow(call); };
}

// The shared table tests of a repository against the fake server: every
// operation sends its verb, URL, headers and body and decodes its answer; every
// operation maps 404, 422, other statuses, its own statuses and a body of the
// wrong shape. A repository's test derives from it, lists its operations and
// adds the cases that only it has.
class RepositoryTest : public QObject {
    Q_OBJECT
public:
    RepositoryTest();
    ~RepositoryTest() override;

protected:
    virtual QList<OperationCase> operations() const = 0;

    FakeServer &server() { return _server; }
    // The path the fake server sees for `path`.
    static QString api(const QString &path);
    // Runs `run` and gives its failure text; empty when it succeeded.
    static QString failureOf(const std::function<QCoro::Task<bool>()> &run);
    // The same, telling in `matches` whether the result was the expected one.
    static QString failureOf(const std::function<QCoro::Task<bool>()> &run, bool &matches);
    // The one operation called `name`.
    OperationCase operation(const QString &name) const;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sendsItsRequestAndDecodesTheAnswer_data();
    void sendsItsRequestAndDecodesTheAnswer();
    void mapsFailures_data();
    void mapsFailures();

private:
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
};
