#pragma once

#include "api_call.h"
#include "reply.h"

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <functional>

class AccessLog;
class Rights;
class Sessions;
class Store;

// The HTTP side: a table of routes under "/api/v1", each a verb, a path (whose
// last segment may be "{id}", a whole number) and a handler. A route that needs
// a sign-in answers 401 unless the request carries "Authorization: Bearer" and
// an unexpired access token, and 403 unless the user's role grants what the
// table of rights asks for the route. Each request runs in one transaction
// of the store, committed before a success is answered and rolled back on a
// refusal. A handler's Refusal becomes its status and text; anything else it
// throws becomes 500; the server never stops on bad input. Bodies past Limits::maxBodyBytes are
// refused (413) unread.
class ApiServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    enum class Access { Anonymous, SignedIn };
    using Handler = std::function<Reply(const Call &)>;

    ApiServer(Sessions &sessions, const Rights &rights, Store &store, QObject *parent = nullptr);

    // The reverse proxies whose "X-Forwarded-For" names the client; none by
    // default, when the client is whoever connects.
    void setTrustedProxies(QList<QHostAddress> proxies) { _trustedProxies = std::move(proxies); }
    // Where each request is written down; nowhere by default.
    void setAccessLog(AccessLog *log) { _log = log; }

    void get(const QString &path, Access access, Handler handler);
    void post(const QString &path, Access access, Handler handler);

    // Listens on `address` through a GuardedListener; the port, or 0 on failure.
    quint16 listen(const QHostAddress &address, quint16 port);
    // Whether the table of rights has a rule for every signed-in route, and no other.
    bool rightsCoverRoutes(QString *error) const;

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

        // "GET /orders/order/{id}": how the table of rights names it.
        QString name() const;
    };

    void add(const QByteArray &verb, const QString &path, Access access, Handler handler);
    // The answer to `request`, and the name of the user who made it.
    Reply answer(const QHttpServerRequest &request, QString &user) const;
    Reply run(const Route &route, const QHttpServerRequest &request, std::optional<qint64> id,
              QString &user) const;
    Reply checkedRun(const Route &route, const QHttpServerRequest &request,
                     std::optional<qint64> id, QString &user) const;

    // The address a request comes from: its sender's, or the client's that a
    // trusted proxy forwarded it for.
    QString clientAddress(const QHttpServerRequest &request) const;

    Sessions &_sessions;
    const Rights &_rights;
    Store &_store;
    QList<Route> _routes;
    QList<QHostAddress> _trustedProxies;
    AccessLog *_log = nullptr;
};
