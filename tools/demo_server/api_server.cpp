/*
 * Takes each HTTP request from the listener to a route handler and writes the reply.
 * handleRequest() times and logs the work, answer() finds the route, run() puts a store
 * transaction around it, and checkedRun() tests the sign-in and the rights before calling the
 * handler. Routes are kept in the order they were added and searched from the first. The user name
 * travels back through a reference parameter, so that the log can name the user even when the
 * request is refused.
 */
#include "api_server.h"

#include "access_log.h"
#include "guarded_listener.h"
#include "limits.h"
#include "refusal.h"
#include "rights.h"
#include "sessions.h"
#include "store.h"

#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace {
// Routes are registered without this prefix; answer() cuts it off before comparing paths and puts
// it back in messages.
const QString apiPrefix = QStringLiteral("/api/v1");
const QString idSuffix = QStringLiteral("/{id}");

// Routes are only ever added as GET or POST, so "OTHER" matches none and such a request ends as a
// 404.
QByteArray verbOf(const QHttpServerRequest &request) {
    switch (request.method()) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    default:
        return "OTHER";
    }
}

// "//api/v1/clients/" (an address typed with a final "/") is "/api/v1/clients".
QString normalised(QString path) {
    static const QRegularExpression repeated(QStringLiteral("/{2,}"));
    path.replace(repeated, QStringLiteral("/"));
    // The size test keeps a lone "/" from becoming an empty path.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// Gives an empty token when the header is missing or has another scheme. The scheme is compared
// with its case, and 7 is the length of "Bearer " with its space.
QString bearerToken(const QHttpServerRequest &request) {
    const QByteArray header = request.value("Authorization");
    if (!header.startsWith("Bearer "))
        return {};
    return QString::fromLatin1(header.mid(7)).trimmed();
}
} // namespace

ApiServer::ApiServer(Sessions &sessions, const Rights &rights, Store &store, QObject *parent)
    : QAbstractHttpServer(parent)
    , _sessions(sessions)
    , _rights(rights)
    , _store(store) {
}

QString ApiServer::Route::name() const {
    return QString::fromLatin1(verb) + u' ' + path + (takesId ? idSuffix : QString());
}

// Port 0 lets the system choose a free port, and the return value is then the one chosen. The
// listener is bound only once it listens, as bind() expects; on failure it is deleted at once
// instead of staying a child of the server.
quint16 ApiServer::listen(const QHostAddress &address, quint16 port) {
    auto *listener = new GuardedListener(this);
    if (!listener->listen(address, port)) {
        delete listener;
        return 0;
    }
    bind(listener);
    return listener->serverPort();
}

// Meaningful only after all routes are added. Anonymous routes are left out, since checkedRun()
// asks no rights for them.
bool ApiServer::rightsCoverRoutes(QString *error) const {
    QStringList signedIn;
    for (const Route &route : _routes) {
        if (route.access == Access::SignedIn)
            signedIn.append(route.name());
    }
    return _rights.covers(signedIn, error);
}

void ApiServer::get(const QString &path, Access access, Handler handler) {
    add("GET", path, access, std::move(handler));
}

void ApiServer::post(const QString &path, Access access, Handler handler) {
    add("POST", path, access, std::move(handler));
}

// "/orders/order/{id}" is stored as "/orders/order" with takesId set. Of two routes with the same
// verb and path, the one added first answers.
void ApiServer::add(const QByteArray &verb, const QString &path, Access access, Handler handler) {
    const bool takesId = path.endsWith(idSuffix);
    _routes.append({verb, takesId ? path.chopped(idSuffix.size()) : path, takesId, access,
                    std::move(handler)});
}

// Returning true tells Qt the request was handled, also when the reply is an error. The user name
// stays empty in the log for anonymous routes, as only the sign-in check fills it in.
bool ApiServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    QElapsedTimer timer;
    timer.start();
    QString user;
    const Reply reply = answer(request, user);
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write(reply.body, {{"Content-Type", reply.contentType}},
                    QHttpServerResponder::StatusCode(reply.status));
    if (_log)
        _log->write(user, verbOf(request), request.url().path(), reply.status,
                    std::chrono::microseconds(timer.nsecsElapsed() / 1000));
    return true;
}

// Qt calls this for a request that handleRequest() declines by returning false.
void ApiServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

QString ApiServer::clientAddress(const QHttpServerRequest &request) const {
    const QHostAddress sender = request.remoteAddress();
    const auto trusted = [this](const QHostAddress &address) {
        return std::any_of(_trustedProxies.cbegin(), _trustedProxies.cend(),
                           [&address](const QHostAddress &proxy) {
                               // The tolerant comparison treats an IPv4 address and the same
                               // address mapped into IPv6 as equal, as a listener on both
                               // protocols may report either.
                               return proxy.isEqual(address, QHostAddress::TolerantConversion);
                           });
    };
    // Anyone can write the header, so it counts only when a trusted proxy is the one connecting.
    if (!trusted(sender))
        return sender.toString();
    // Each proxy adds the address it heard from at the end: the last one that
    // is not a trusted proxy is the client, whatever the client wrote before it.
    QStringList hops;
    for (const auto &[name, value] : request.headers()) {
        if (name.compare("X-Forwarded-For", Qt::CaseInsensitive) == 0)
            hops += QString::fromLatin1(value).split(u',');
    }
    // Read from the end: with "A, B, P" and P trusted, the answer is B, and A is never looked at.
    // A hop that is not an address stops the walk, and the sender is used.
    for (auto hop = hops.crbegin(); hop != hops.crend(); ++hop) {
        const QHostAddress address(hop->trimmed());
        if (address.isNull())
            break;
        if (!trusted(address))
            return address.toString();
    }
    return sender.toString();
}

Reply ApiServer::answer(const QHttpServerRequest &request, QString &user) const {
    // The listener refuses these before they arrive whole; this is for a body
    // whose length the head did not say.
    if (request.body().size() > Limits::maxBodyBytes)
        return Reply::text(413, QStringLiteral("The request is too large for this server."));
    QString path = normalised(request.url().path());
    if (!path.startsWith(apiPrefix + u'/'))
        return Reply::text(404, QStringLiteral("There is nothing at %1.").arg(path));
    path = path.mid(apiPrefix.size());
    const QByteArray verb = verbOf(request);

    // Exact paths go first, so a fixed last segment such as "search" is not taken for an
    // identifier.
    for (const Route &route : _routes) {
        if (route.verb == verb && !route.takesId && route.path == path)
            return run(route, request, std::nullopt, user);
    }
    // The path still starts with "/", so a slash is always found: "/orders/order/17" gives the
    // parent "/orders/order" and the id 17.
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString parent = path.left(slash);
    for (const Route &route : _routes) {
        if (route.verb != verb || !route.takesId || route.path != parent)
            continue;
        bool whole = false;
        // Text that is not a number, or is too large for 64 bits, clears the flag. A negative
        // number passes and is left to the handler.
        const qint64 id = path.mid(slash + 1).toLongLong(&whole);
        if (!whole)
            return Reply::text(
                404, QStringLiteral("\"%1\" is not an identifier.").arg(path.mid(slash + 1)));
        return run(route, request, id, user);
    }
    return Reply::text(
        404, QStringLiteral("There is no %1 %2.").arg(QString::fromLatin1(verb), apiPrefix + path));
}

// The commit comes before the reply is returned, so a commit that throws turns a success into a
// 500. A Refusal arrives here as a reply with its status, not as an exception, and 400 or more
// undoes what the handler wrote.
Reply ApiServer::run(const Route &route, const QHttpServerRequest &request,
                     std::optional<qint64> id, QString &user) const {
    Reply reply;
    try {
        _store.begin();
        reply = checkedRun(route, request, id, user);
        if (reply.status < 400)
            _store.commit();
        else
            _store.rollback();
    } catch (const std::exception &error) {
        // The store failed (a refused commit, a full disk): nothing of the
        // request is kept, and it is not acknowledged.
        _store.rollback();
        std::fprintf(stderr, "kelo-demo-server: %s failed: %s\n", qPrintable(request.url().path()),
                     error.what());
        return Reply::text(500, QStringLiteral("The server could not carry out the request."));
    }
    return reply;
}

Reply ApiServer::checkedRun(const Route &route, const QHttpServerRequest &request,
                            std::optional<qint64> id, QString &user) const {
    QString userId;
    QStringList granted;
    try {
        if (route.access == Access::SignedIn) {
            const auto signedIn = _sessions.userOf(bearerToken(request));
            if (!signedIn)
                return Reply::text(
                    401, QStringLiteral("The access token is missing, wrong or expired."));
            userId = *signedIn;
            // Set before the rights are checked, so a 403 is logged under the user's name.
            if (const auto stored = _store.findUser(userId))
                user = stored->value(QLatin1String("userName")).toString();
            // Read at every request, so a changed role applies at once.
            granted = Rights::grantedTo(_store, userId);
            if (!_rights.allows(route.name(), granted))
                return Reply::text(
                    403, QStringLiteral("Your role does not allow %1 %2.")
                             .arg(QString::fromLatin1(route.verb),
                                  apiPrefix + route.path + (route.takesId ? idSuffix : QString())));
        }
        // For an anonymous route the user id and the granted rights are empty here.
        return route.handler(Call(request, id, userId, granted, clientAddress(request)));
    } catch (const Refusal &refusal) {
        return Reply::text(refusal.status, refusal.message);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "kelo-demo-server: %s failed: %s\n", qPrintable(request.url().path()),
                     error.what());
        return Reply::text(500, QStringLiteral("The server could not carry out the request."));
    }
}
