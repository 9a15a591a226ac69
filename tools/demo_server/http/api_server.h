#pragma once

#include "http/api_call.h"
#include "http/connection.h"
#include "http/fair_queue.h"
#include "http/received_request.h"
#include "http/reply.h"
#include "store/database.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AccessLog;
class Rights;
class Sessions;
class Store;

// The HTTP side: a table of routes under "/api/v1", each a verb, a path (whose
// last segment may be "{id}", a whole number) and a handler, and "/health",
// which says whether the database answers (200) or not (503). A route that
// needs a sign-in answers 401 unless the request carries "Authorization:
// Bearer" and an unexpired access token, and 403 unless the user's role grants
// what the table of rights asks for the route. Each request runs in one
// transaction of the store, committed before a success is answered and rolled
// back on a refusal (unless the refusal keeps its writes, as a counted wrong
// password does). A handler's Refusal becomes its status and text; anything
// else it throws becomes 500; the server never stops on bad input. Bodies past
// Limits::maxBodyBytes are refused (413) unread.
//
// The thread that accepts connections does no request's work: requests run on
// worker threads, each with its own connection to the database, and their
// answers go back to the connection's thread. A request runs first as a
// reader, side by side with the others; the first time it writes, it starts
// again on the writer, which runs the writing requests one after the other.
// A request the database could not serialise runs again; while the database
// does not answer, or its write lock is not had within the write wait (another
// server holds it), or its disk is full, requests get 503.
//
// Slow work (password hashes, a document's layout, an import's checks) runs
// outside any transaction, on a few threads of its own for each kind, in a
// fair order (Call::outside, FairQueue): a flood of sign-ins or of prints
// takes neither the writer nor the readers, nor the turn of a quiet address;
// what slow work writes it writes in short turns of the writer (writeBetween). A clean stop
// (stop()) refuses (503) the slow work that has not started and asks the work at hand to end early
// (stopping()), so every request taken is answered in a bounded time.
class ApiServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    enum class Access { Anonymous, SignedIn };
    // Sign-ins one address may have waiting for a hash: a few tills behind one
    // proxy sign in at once; more is a flood, refused (429) before it is hashed.
    static constexpr int hashesWaitingPerAddress = 8;
    using Handler = std::function<Reply(const Call &)>;

    ApiServer(Sessions &sessions, const Rights &rights, Store &store, QObject *parent = nullptr);
    // Waits for the requests at work.
    ~ApiServer() override;

    // The reverse proxies whose "X-Forwarded-For" names the client; none by
    // default, when the client is whoever connects.
    void setTrustedProxies(QList<QHostAddress> proxies) { _trustedProxies = std::move(proxies); }
    // Where each request is written down; nowhere by default.
    void setAccessLog(AccessLog *log) { _log = log; }
    // For the tests: runs on the pool's thread before each piece of slow work,
    // with whom it is for (Call::Deferred::names), so that a test can hold it
    // there and see the order.
    using SlowWorkHook = std::function<void(SlowWork, const QStringList &names)>;
    void setSlowWorkHook(SlowWorkHook hook) { _slowWorkHook = std::move(hook); }
    // For the tests: the threads of each kind of slow work; before listen().
    void setSlowWorkThreads(int hashing, int printing);
    // The pieces of slow work of a kind queued and not started.
    int slowWorkWaiting(SlowWork kind) const { return queueOf(kind).waiting(); }
    // Whether the server that runs the work at hand on this thread is
    // stopping: long work checks it and gives up (see ServerStopping).
    static bool stopping();
    // Runs `write` in a writing transaction of its own on the writer of the
    // server whose slow work runs on this thread, in turn with the requests
    // waiting for the writer, and waits for it: slow work writes in short
    // steps (an import's staging) while small writes go on between them.
    // Throws what `write` or the database threw, or a Refusal (503) when the
    // server stops before the turn comes. Outside a server's slow work it
    // runs `write` at once.
    static void writeBetween(const std::function<void()> &write);

    // A route: its verb ("GET", "POST"), its path and who may call it.
    void add(const QByteArray &verb, const QString &path, Access access, Handler handler);

    // Listens on `address` through a GuardedListener whose connections close
    // after `timeout` idle; the port, or 0 on failure.
    quint16 listen(const QHostAddress &address, quint16 port, std::chrono::milliseconds timeout);
    // Whether the table of rights has a rule for every signed-in route, and no other.
    bool rightsCoverRoutes(QString *error) const;

    // Stops taking connections, refuses the slow work not started and asks
    // the work at hand to end, and calls `done` once every request taken is
    // answered (or after `patience`).
    void stop(std::chrono::milliseconds patience, std::function<void()> done);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Route {
        QByteArray verb;
        QString path; // without a final "/{id}"
        bool takesId = false;
        Access access = Access::SignedIn;
        Handler handler;
        // Whether the route's last answer wrote: its next request goes to
        // the writer at once, rather than running as a reader first only
        // to be run again.
        std::shared_ptr<std::atomic<bool>> writes = std::make_shared<std::atomic<bool>>(false);

        // "GET /orders/order/{id}": how the table of rights names it.
        QString name() const;
    };

    // A request at work, over its runs: who made it and what it worked out.
    struct Work {
        ReceivedRequest request;
        qint64 receivedAt = 0; // on _clock
        QString user;          // the signed-in user's name, for the log
        Call::Memo memo;
        int slowRounds = 0; // pieces of slow work done for it
    };
    // What one run of a request came to: its answer, slow work to do before
    // it runs again, or neither: a reading run that must run again as a writer.
    struct Outcome {
        std::optional<Reply> reply;
        std::optional<Call::Deferred> deferred;
    };
    using WorkPointer = std::shared_ptr<Work>;

    void dispatch(Connection *connection, const ReceivedRequest &request);
    // Runs the request as `intent` on its pool, and whatever follows.
    void proceed(const QPointer<Connection> &to, const WorkPointer &work, Database::Intent intent);
    // Does `deferred` on its pool, then runs the request again.
    void doSlowWork(const QPointer<Connection> &to, const WorkPointer &work,
                    Call::Deferred deferred);
    // Sends `reply` on the connection's thread and writes the request down.
    void deliver(const QPointer<Connection> &connection, const WorkPointer &work,
                 const Reply &reply);
    Outcome answer(Work &work, Database::Intent intent) const;
    Outcome run(const Route &route, Work &work, std::optional<qint64> id,
                Database::Intent intent) const;
    Reply checkedRun(const Route &route, Work &work, std::optional<qint64> id) const;
    Reply health() const;
    FairQueue &queueOf(SlowWork kind) const;

    // The address a request comes from: its sender's, or the client's that a
    // trusted proxy forwarded it for.
    QString clientAddress(const ReceivedRequest &request) const;
    // The client an untrusted sender says it forwarded the request for (see
    // Call::claimedAddress); empty when the sender is trusted or says none.
    QString claimedAddress(const ReceivedRequest &request) const;
    bool trusted(const QHostAddress &address) const;

    Sessions &_sessions;
    const Rights &_rights;
    Store &_store;
    QList<Route> _routes;
    QList<QHostAddress> _trustedProxies;
    AccessLog *_log = nullptr;
    QThreadPool _readers;
    QThreadPool _writer;
    std::unique_ptr<FairQueue> _hashing;
    std::unique_ptr<FairQueue> _printing;
    std::unique_ptr<FairQueue> _importing;
    SlowWorkHook _slowWorkHook;
    std::atomic<bool> _stopping{false};
    // Since when writes fail for a full disk (on _clock), or -1: /health says so.
    mutable std::atomic<qint64> _fullSince{-1};
    QElapsedTimer _clock; // when requests came and were answered, for the log
    int _atWork = 0;      // requests handed to the workers and not answered yet
    std::function<void()> _stopped;
};
