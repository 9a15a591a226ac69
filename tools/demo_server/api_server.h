#pragma once

#include "api_call.h"
#include "reply.h"

#include <QAbstractHttpServer>
#include <QList>
#include <QString>

#include <functional>

class Sessions;

// The HTTP side: a table of routes under "/api/v1", each a verb, a path (whose
// last segment may be "{id}", a whole number) and a handler. A route that needs
// a sign-in answers 401 unless the request carries "Authorization: Bearer" and
// an unexpired access token. A handler's Refusal becomes its status and text;
// anything else it throws becomes 500; the server never stops on bad input.
class ApiServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    enum class Access { Anonymous, SignedIn };
    using Handler = std::function<Reply(const Call &)>;

    explicit ApiServer(const Sessions &sessions, QObject *parent = nullptr);

    void get(const QString &path, Access access, Handler handler);
    void post(const QString &path, Access access, Handler handler);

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
    };

    void add(const QByteArray &verb, const QString &path, Access access, Handler handler);
    Reply answer(const QHttpServerRequest &request) const;
    Reply run(const Route &route, const QHttpServerRequest &request,
              std::optional<qint64> id) const;

    const Sessions &_sessions;
    QList<Route> _routes;
};
