#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QUrl>
#include <QUrlQuery>

class QHttpServerRequest;

// One request as it arrived, copied out of the connection that carried it: the
// HTTP server reuses its own request object for the connection's next request,
// and a worker thread answers this one meanwhile. The accessors read like the
// HTTP server's.
class ReceivedRequest {
public:
    ReceivedRequest() = default;
    explicit ReceivedRequest(const QHttpServerRequest &request);

    // "GET", "POST", or "OTHER" for any other verb.
    const QByteArray &verb() const { return _verb; }
    const QUrl &url() const { return _url; }
    QUrlQuery query() const { return QUrlQuery(_url); }
    // The value of the header `name` (in any case); empty when there is none.
    QByteArray value(const QByteArray &name) const;
    const QList<QPair<QByteArray, QByteArray>> &headers() const { return _headers; }
    const QByteArray &body() const { return _body; }
    const QHostAddress &remoteAddress() const { return _remoteAddress; }
    // Whether the client asked to close the connection after the answer.
    bool closesConnection() const;

private:
    QByteArray _verb;
    QUrl _url;
    QList<QPair<QByteArray, QByteArray>> _headers;
    QByteArray _body;
    QHostAddress _remoteAddress;
};
