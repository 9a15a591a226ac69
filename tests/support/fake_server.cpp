#include "fake_server.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTimer>

#include <memory>

namespace {
QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    default:
        return "OTHER";
    }
}
} // namespace

QByteArray FakeRequest::header(const QByteArray &name) const {
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool FakeRequest::hasHeader(const QByteArray &name) const {
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

FakeServer::FakeServer(QObject *parent)
    : QAbstractHttpServer(parent) {
}

bool FakeServer::start() {
    _port = listen(QHostAddress::LocalHost, 0);
    return _port != 0;
}

QString FakeServer::url(const QString &path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(_port).arg(path);
}

void FakeServer::on(const QByteArray &method, const QString &path, FakeAnswer answer) {
    on(method, path, [answer](const FakeRequest &) { return answer; });
}

void FakeServer::on(const QByteArray &method, const QString &path, Handler handler) {
    _handlers[{method, path}] = std::move(handler);
}

QList<FakeRequest> FakeServer::requestsTo(const QByteArray &method, const QString &path) const {
    QList<FakeRequest> result;
    for (const FakeRequest &r : _requests) {
        if (r.method == method && r.path == path)
            result.append(r);
    }
    return result;
}

bool FakeServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    FakeRequest received{methodName(request.method()), request.url().path(),
                         request.url().query(QUrl::FullyEncoded), request.headers(),
                         request.body()};
    _requests.append(received);

    FakeAnswer answer{404, {}, "application/json", 0};
    const auto found = _handlers.find({received.method, received.path});
    if (found != _handlers.end())
        answer = found->second(received);

    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    auto respond = [this, responder, answer] {
        responder->write(answer.body, answer.contentType,
                         static_cast<QHttpServerResponder::StatusCode>(answer.status));
        ++_answersSent;
    };
    if (answer.delayMs > 0)
        QTimer::singleShot(answer.delayMs, this, respond);
    else
        respond();
    return true;
}

void FakeServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    ++_answersSent;
}
