#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

// One exchange with the demo server, waited for (up to a minute): a GET, or
// a POST of `body` when there is one, with the bearer `token` when there is one.
struct DemoServerAnswer {
    int status = 0;
    QByteArray body;
    double milliseconds = 0;
};

inline DemoServerAnswer exchange(QNetworkAccessManager &network, const QString &url,
                                 const QByteArray &body = {}, const QString &token = {}) {
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setTransferTimeout(60000);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QNetworkReply> reply(body.isNull() ? network.get(request)
                                                       : network.post(request, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            double(timer.nsecsElapsed()) / 1e6};
}
