/*
 * Makes one HTTP exchange and blocks until it ends, with a network manager that lives only for the
 * call. The caller gets the status and body as plain values, so nothing of the connection outlives
 * it.
 */
#include "raw_exchange.h"
#include "test_time.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <memory>

QJsonObject RawAnswer::json() const {
    // A body that is not JSON, or whose top level is a list, gives an empty object.
    return QJsonDocument::fromJson(body).object();
}

RawAnswer rawExchange(const QByteArray &verb, const QString &url, const QByteArray &body,
                      const QString &token,
                      const QList<std::pair<QByteArray, QByteArray>> &headers) {
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    // Declared after the manager, so the reply is deleted first; the manager is its parent and
    // would otherwise delete it too.
    std::unique_ptr<QNetworkReply> reply(verb == "GET" ? network.get(request)
                                                       : network.post(request, body));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(scaledWait(10000)))
        qWarning("no answer from %s", qPrintable(url));
    // Without an answer the status attribute is unset, which reads as 0.
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}
