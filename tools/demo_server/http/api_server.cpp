#include "http/api_server.h"

#include "platform/json/json_record.h"

#include "console_line.h"
#include "contract/shared/limits.h"
#include "http/access_log.h"
#include "http/guarded_listener.h"
#include "http/refusal.h"
#include "http/rights.h"
#include "http/sessions.h"
#include "store/missing_row.h"
#include "store/rows/user_row.h"
#include "store/store.h"

#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <utility>

namespace {
using Intent = Database::Intent;
using Failure = DatabaseFailure::Kind;

const QString apiPrefix = QStringLiteral("/api/v1");
const QString idSuffix = QStringLiteral("/{id}");
const QString healthPath = QStringLiteral("/health");

// Times a request the database could not serialise runs before it is given up.
constexpr int attempts = 5;
// Pieces of slow work one request may ask for (its data changing under it
// between runs asks again): past them it is told to try again.
constexpr int slowRoundsAllowed = 4;

// The stop flag of the server whose work runs on this thread, and the
// server whose slow work runs on it.
thread_local const std::atomic<bool> *stopFlag = nullptr;
thread_local ApiServer *slowWorkServer = nullptr;

// Points this thread at `flag` while it runs one piece of a server's work,
// and at `server` while it runs its slow work.
class StopScope {
public:
    explicit StopScope(const std::atomic<bool> &flag, ApiServer *server = nullptr)
        : _before(std::exchange(stopFlag, &flag))
        , _serverBefore(std::exchange(slowWorkServer, server)) {}
    ~StopScope() {
        stopFlag = _before;
        slowWorkServer = _serverBefore;
    }
    StopScope(const StopScope &) = delete;
    StopScope &operator=(const StopScope &) = delete;

private:
    const std::atomic<bool> *_before;
    ApiServer *_serverBefore;
};

// "//api/v1/clients/" (an address typed with a final "/") is "/api/v1/clients".
QString normalised(QString path) {
    static const QRegularExpression repeated(QStringLiteral("/{2,}"));
    path.replace(repeated, QStringLiteral("/"));
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString bearerToken(const ReceivedRequest &request) {
    const QByteArray header = request.value("Authorization");
    if (!header.startsWith("Bearer "))
        return {};
    return QString::fromLatin1(header.mid(7)).trimmed();
}

void log(const ReceivedRequest &request, const char *what) {
    consoleLine(QStringLiteral("%1 failed: %2").arg(request.url().path(), QString::fromUtf8(what)));
}

Reply unavailable() {
    return Reply::text(503, QStringLiteral("The database does not answer; try again shortly."));
}

Reply busy() {
    return Reply::text(503, QStringLiteral("The database is busy with other work (another server "
                                           "may hold it); try again shortly."));
}

Reply diskFull() {
    return Reply::text(503, QStringLiteral("The server's disk is full: nothing can be saved until "
                                           "space is made; try again later."));
}

Reply tooMany() {
    return Reply::text(429, QStringLiteral("Too many requests from this address wait for the "
                                           "server; try again in a moment."));
}

Reply stoppingNow() {
    return Reply::text(503, QStringLiteral("The server is stopping; try again shortly."));
}
} // namespace

ApiServer::ApiServer(Sessions &sessions, const Rights &rights, Store &store, QObject *parent)
    : QAbstractHttpServer(parent)
    , _sessions(sessions)
    , _rights(rights)
    , _store(store) {
    _readers.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 2, 8));
    _writer.setMaxThreadCount(1);
    // Hashes and layouts are all processor: a few at a time, so that a flood
    // of them leaves cores to the small requests.
    setSlowWorkThreads(std::clamp(QThread::idealThreadCount() / 2, 2, 4), 2);
    _clock.start();
}

void ApiServer::setSlowWorkThreads(int hashing, int printing) {
    // The prints one address may have waiting: a shop's tills behind one proxy.
    constexpr int printsWaitingPerAddress = 16;
    // Imports come from an office, a few at a time; each is checked whole on
    // a thread of its own.
    constexpr int importsWaitingPerAddress = 4;
    _hashing = std::make_unique<FairQueue>(hashing, hashesWaitingPerAddress);
    _printing = std::make_unique<FairQueue>(printing, printsWaitingPerAddress);
    _importing = std::make_unique<FairQueue>(2, importsWaitingPerAddress);
}

FairQueue &ApiServer::queueOf(SlowWork kind) const {
    switch (kind) {
    case SlowWork::Hashing:
        return *_hashing;
    case SlowWork::Printing:
        return *_printing;
    case SlowWork::Importing:
        break;
    }
    return *_importing;
}

ApiServer::~ApiServer() {
    // What has not started would never be answered: it is not started. The
    // pools hand requests to each other until all are done.
    _stopping = true;
    for (int round = 0; round < 3; ++round) {
        for (QThreadPool *pool : {&_readers, &_writer}) {
            pool->clear();
            pool->waitForDone();
        }
        for (FairQueue *queue : {_hashing.get(), _printing.get(), _importing.get()}) {
            queue->clear();
            queue->waitForDone();
        }
    }
}

bool ApiServer::stopping() {
    return stopFlag && stopFlag->load(std::memory_order_relaxed);
}

void ApiServer::writeBetween(const std::function<void()> &write) {
    ApiServer *server = slowWorkServer;
    if (!server) {
        write();
        return;
    }
    struct Turn {
        QSemaphore done;
        std::exception_ptr error;
        bool ran = false;
    };
    // Lets the waiting thread go as the task goes, run or dropped by a stop.
    struct Release {
        std::shared_ptr<Turn> turn;
        ~Release() { turn->done.release(); }
    };
    const auto turn = std::make_shared<Turn>();
    // The task alone holds its Release.
    server->_writer.start(
        [server, &write, turn, release = std::shared_ptr<Release>(new Release{turn})] {
            const StopScope scope(server->_stopping);
            for (int attempt = 1;; ++attempt) {
                try {
                    server->_store.begin(Intent::Write);
                    write();
                    server->_store.commit();
                    turn->ran = true;
                    return;
                } catch (const DatabaseFailure &failure) {
                    server->_store.rollback();
                    if (failure.kind == Failure::Conflict && attempt < attempts) {
                        QThread::msleep(QRandomGenerator::global()->bounded(5u, 20u) * attempt);
                        continue;
                    }
                    turn->error = std::current_exception();
                    return;
                } catch (...) {
                    server->_store.rollback();
                    turn->error = std::current_exception();
                    return;
                }
            }
        });
    turn->done.acquire();
    if (turn->error)
        std::rethrow_exception(turn->error);
    if (!turn->ran)
        throw Refusal(503, QStringLiteral("The server is stopping; try again shortly."));
}

QString ApiServer::Route::name() const {
    return QString::fromLatin1(verb) + u' ' + path + (takesId ? idSuffix : QString());
}

quint16 ApiServer::listen(const QHostAddress &address, quint16 port,
                          std::chrono::milliseconds timeout) {
    auto *listener = new GuardedListener(
        timeout,
        [this](Connection *connection, const ReceivedRequest &request) {
            dispatch(connection, request);
        },
        this);
    if (!listener->listen(address, port)) {
        delete listener;
        return 0;
    }
    bind(listener);
    return listener->serverPort();
}

bool ApiServer::rightsCoverRoutes(QString *error) const {
    QStringList signedIn;
    for (const Route &route : _routes) {
        if (route.access == Access::SignedIn)
            signedIn.append(route.name());
    }
    return _rights.covers(signedIn, error);
}

void ApiServer::add(const QByteArray &verb, const QString &path, Access access, Handler handler) {
    const bool takesId = path.endsWith(idSuffix);
    _routes.append({verb, takesId ? path.chopped(idSuffix.size()) : path, takesId, access,
                    std::move(handler)});
}

void ApiServer::stop(std::chrono::milliseconds patience, std::function<void()> done) {
    _stopping = true;
    for (QTcpServer *listener : servers())
        listener->close();
    auto once = std::make_shared<std::function<void()>>(std::move(done));
    _stopped = [once] {
        if (*once)
            std::exchange(*once, nullptr)();
    };
    QTimer::singleShot(patience, this, _stopped);
    if (_atWork == 0)
        _stopped();
}

bool ApiServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    if (Connection *connection = Connection::of(socket))
        connection->take(ReceivedRequest(request));
    return true;
}

void ApiServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

void ApiServer::dispatch(Connection *connection, const ReceivedRequest &request) {
    ++_atWork;
    proceed(QPointer<Connection>(connection),
            std::make_shared<Work>(Work{request, _clock.nsecsElapsed(), {}, {}}), Intent::Read);
}

void ApiServer::proceed(const QPointer<Connection> &to, const WorkPointer &work, Intent intent) {
    QThreadPool &pool = intent == Intent::Read ? _readers : _writer;
    pool.start([this, to, work, intent] {
        const StopScope scope(_stopping);
        Outcome outcome = answer(*work, intent);
        if (outcome.reply)
            deliver(to, work, *outcome.reply);
        else if (outcome.deferred)
            doSlowWork(to, work, std::move(*outcome.deferred));
        else if (intent == Intent::Read)
            proceed(to, work, Intent::Write);
        else
            deliver(to, work, Reply::text(500, QStringLiteral("No answer.")));
    });
}

void ApiServer::doSlowWork(const QPointer<Connection> &to, const WorkPointer &work,
                           Call::Deferred deferred) {
    if (++work->slowRounds > slowRoundsAllowed) {
        deliver(to, work, busy());
        return;
    }
    const QStringList names = deferred.names;
    const bool queued = queueOf(deferred.kind).start(names, [this, to, work, deferred] {
        const StopScope scope(_stopping, this);
        // What a stop finds waiting is answered at once.
        if (_stopping.load()) {
            deliver(to, work, stoppingNow());
            return;
        }
        if (_slowWorkHook)
            _slowWorkHook(deferred.kind, deferred.names);
        try {
            work->memo.insert(deferred.key, deferred.work());
        } catch (const Refusal &refusal) {
            deliver(to, work, Reply::text(refusal.status, refusal.message));
            return;
        } catch (const std::exception &error) {
            log(work->request, error.what());
            deliver(
                to, work,
                Reply::text(500, QStringLiteral("The server could not carry out the request.")));
            return;
        }
        proceed(to, work, Intent::Read);
    });
    if (!queued)
        deliver(to, work, tooMany());
}

void ApiServer::deliver(const QPointer<Connection> &connection, const WorkPointer &work,
                        const Reply &reply) {
    // The connection's socket, and the log, belong to this object's thread.
    QMetaObject::invokeMethod(
        this,
        [this, connection, work, reply] {
            if (connection)
                connection->answer(reply);
            if (_log)
                _log->write(
                    work->user, work->request.verb(), work->request.url().path(), reply.status,
                    std::chrono::microseconds((_clock.nsecsElapsed() - work->receivedAt) / 1000));
            if (--_atWork == 0 && _stopped)
                _stopped();
        },
        Qt::QueuedConnection);
}

namespace {
// The addresses of "X-Forwarded-For", the nearest last.
QStringList forwardedHops(const ReceivedRequest &request) {
    QStringList hops;
    for (const auto &[name, value] : request.headers()) {
        if (name.compare("X-Forwarded-For", Qt::CaseInsensitive) == 0)
            hops += QString::fromLatin1(value).split(u',');
    }
    return hops;
}
} // namespace

bool ApiServer::trusted(const QHostAddress &address) const {
    return std::any_of(_trustedProxies.cbegin(), _trustedProxies.cend(),
                       [&address](const QHostAddress &proxy) {
                           return proxy.isEqual(address, QHostAddress::TolerantConversion);
                       });
}

QString ApiServer::claimedAddress(const ReceivedRequest &request) const {
    if (trusted(request.remoteAddress()))
        return {};
    const QStringList hops = forwardedHops(request);
    if (hops.isEmpty())
        return {};
    const QHostAddress nearest(hops.constLast().trimmed());
    return nearest.isNull() ? QStringLiteral("?") : nearest.toString();
}

QString ApiServer::clientAddress(const ReceivedRequest &request) const {
    const QHostAddress sender = request.remoteAddress();
    if (!trusted(sender))
        return sender.toString();
    // Each proxy adds the address it heard from at the end: the last one that
    // is not a trusted proxy is the client, whatever the client wrote before it.
    const QStringList hops = forwardedHops(request);
    for (auto hop = hops.crbegin(); hop != hops.crend(); ++hop) {
        const QHostAddress address(hop->trimmed());
        if (address.isNull())
            break;
        if (!trusted(address))
            return address.toString();
    }
    return sender.toString();
}

ApiServer::Outcome ApiServer::answer(Work &work, Intent intent) const {
    const ReceivedRequest &request = work.request;
    // The listener refuses these before they arrive whole; this is for a body
    // whose length the head did not say.
    if (request.body().size() > Limits::maxBodyBytes)
        return {Reply::text(413, QStringLiteral("The request is too large for this server.")), {}};
    QString path = normalised(request.url().path());
    const QByteArray &verb = request.verb();
    if (path == healthPath && verb == "GET")
        return {health(), {}};
    if (!path.startsWith(apiPrefix + u'/'))
        return {Reply::text(404, QStringLiteral("There is nothing at %1.").arg(path)), {}};
    path = path.mid(apiPrefix.size());

    for (const Route &route : _routes) {
        if (route.verb == verb && !route.takesId && route.path == path)
            return run(route, work, std::nullopt, intent);
    }
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString parent = path.left(slash);
    for (const Route &route : _routes) {
        if (route.verb != verb || !route.takesId || route.path != parent)
            continue;
        bool whole = false;
        const qint64 id = path.mid(slash + 1).toLongLong(&whole);
        if (!whole)
            return {
                Reply::text(
                    404, QStringLiteral("\"%1\" is not an identifier.").arg(path.mid(slash + 1))),
                {}};
        return run(route, work, id, intent);
    }
    return {Reply::text(404, QStringLiteral("There is no %1 %2.")
                                 .arg(QString::fromLatin1(verb), apiPrefix + path)),
            {}};
}

Reply ApiServer::health() const {
    if (!_store.answers() && !_store.reconnect())
        return Reply::text(503, QStringLiteral("The database does not answer."));
    // A server that answers but cannot write (another server holds the
    // database, the disk is full) is not one to send the tills to.
    QString why;
    if (_fullSince.load() >= 0)
        why = QStringLiteral("the disk is full");
    else if (!_store.canWrite(&why))
        why = QStringLiteral("the database's write lock was not had within the write wait (%1)")
                  .arg(why);
    Reply reply = Reply::json(QJsonObject{{QStringLiteral("database"), QStringLiteral("answers")},
                                          {QStringLiteral("writes"), why.isEmpty()},
                                          {QStringLiteral("reason"), why}});
    if (!why.isEmpty())
        reply.status = 503;
    return reply;
}

ApiServer::Outcome ApiServer::run(const Route &route, Work &work, std::optional<qint64> id,
                                  Intent intent) const {
    const ReceivedRequest &request = work.request;
    if (intent == Intent::Read && route.writes->load(std::memory_order_relaxed))
        return {};
    for (int attempt = 1;; ++attempt) {
        bool committing = false;
        try {
            _store.begin(intent);
            Reply reply = checkedRun(route, work, id);
            committing = true;
            if (reply.status < 400 || reply.keepsWrites) {
                const bool wrote = _store.wrote();
                _store.commit();
                if (wrote)
                    _fullSince = -1;
            } else {
                _store.rollback();
            }
            if (reply.status < 400 && reply.afterCommit)
                reply.afterCommit();
            if (intent == Intent::Write && reply.status < 400)
                route.writes->store(_store.wrote(), std::memory_order_relaxed);
            return {std::move(reply), {}};
        } catch (Call::Deferred &deferred) {
            // Nothing of the run is kept: it runs again with the work done.
            _store.rollback();
            return {{}, std::move(deferred)};
        } catch (const DatabaseFailure &failure) {
            // Nothing of the request is kept, and it is not acknowledged.
            _store.rollback();
            switch (failure.kind) {
            case Failure::NeedsWriting:
                if (intent == Intent::Read) {
                    route.writes->store(true, std::memory_order_relaxed);
                    return {};
                }
                break;
            case Failure::Conflict:
                if (attempt < attempts) {
                    // Apart, so that the same requests do not meet again.
                    QThread::msleep(QRandomGenerator::global()->bounded(5u, 20u) * attempt);
                    continue;
                }
                log(request, failure.what());
                return {unavailable(), {}};
            case Failure::Busy:
                log(request, failure.what());
                return {busy(), {}};
            case Failure::Full:
                log(request, failure.what());
                if (qint64 none = -1; _fullSince.compare_exchange_strong(none, _clock.elapsed()))
                    consoleLine(QStringLiteral("The database's disk is full: writes are refused "
                                               "(503) until space is made."));
                return {diskFull(), {}};
            case Failure::Unreachable:
                // A lost connection is opened again and the request run once
                // more, unless it was lost while committing: then whether it
                // was kept is not known, and the client is told to look.
                if (!committing && attempt == 1 && _store.reconnect())
                    continue;
                log(request, failure.what());
                return {unavailable(), {}};
            case Failure::Unkeepable:
                return {Reply::text(422, QStringLiteral(
                                             "The request holds a text the database cannot keep.")),
                        {}};
            case Failure::Failed:
                break;
            }
            log(request, failure.what());
            return {Reply::text(500, QStringLiteral("The server could not carry out the request.")),
                    {}};
        } catch (const std::exception &error) {
            // The store failed: nothing of the request is kept, and it is
            // not acknowledged.
            _store.rollback();
            log(request, error.what());
            return {Reply::text(500, QStringLiteral("The server could not carry out the request.")),
                    {}};
        }
    }
}

Reply ApiServer::checkedRun(const Route &route, Work &work, std::optional<qint64> id) const {
    const ReceivedRequest &request = work.request;
    QString userId;
    QStringList granted;
    try {
        if (route.access == Access::SignedIn) {
            const auto signedIn = _sessions.userOf(bearerToken(request));
            if (!signedIn)
                return Reply::text(
                    401, QStringLiteral("The access token is missing, wrong or expired."));
            userId = *signedIn;
            if (const auto stored = _store.findUser(userId))
                work.user = UserRow(*stored).userName();
            // Read at every request, so a changed role applies at once.
            granted = Rights::grantedTo(_store, userId);
            if (!_rights.allows(route.name(), granted))
                return Reply::text(
                    403, QStringLiteral("Your role does not allow %1 %2.")
                             .arg(QString::fromLatin1(route.verb),
                                  apiPrefix + route.path + (route.takesId ? idSuffix : QString())));
        }
        return route.handler(Call(request, id, userId, granted, clientAddress(request), &work.memo,
                                  claimedAddress(request)));
    } catch (const Refusal &refusal) {
        Reply reply = refusal.json.isEmpty() ? Reply::text(refusal.status, refusal.message)
                                             : Reply::encoded(refusal.json);
        reply.status = refusal.status;
        reply.keepsWrites = refusal.keepsWrites;
        return reply;
    } catch (const JsonError &error) {
        // A request that does not read as its operation's request.
        return Reply::text(422, QString::fromUtf8(error.what()));
    } catch (const MissingRow &missing) {
        return Reply::text(404, missing.message);
    } catch (const DatabaseFailure &) {
        // The transaction decides: run again, 503, or 500.
        throw;
    } catch (const Call::Deferred &) {
        throw;
    } catch (const std::exception &error) {
        log(request, error.what());
        return Reply::text(500, QStringLiteral("The server could not carry out the request."));
    }
}
