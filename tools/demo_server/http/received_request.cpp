/*
 * Copies verb, URL, headers, body and sender out of the HTTP server's request when constructed, so
 * that later reads touch only the copy.
 */
#include "http/received_request.h"

#include <QHttpServerRequest>

namespace {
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
} // namespace

ReceivedRequest::ReceivedRequest(const QHttpServerRequest &request)
    : _verb(verbOf(request))
    , _url(request.url())
    , _headers(request.headers())
    , _body(request.body())
    , _remoteAddress(request.remoteAddress()) {
}

// The first match in order of arrival wins, so a header sent twice yields its earlier value.
QByteArray ReceivedRequest::value(const QByteArray &name) const {
    for (const auto &[key, value] : _headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool ReceivedRequest::closesConnection() const {
    return value("Connection").trimmed().compare("close", Qt::CaseInsensitive) == 0;
}
