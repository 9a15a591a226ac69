/*
 * Downloads a picture in a coroutine and gives a null QImage when the address has no scheme, the
 * wait runs out, the request fails or the data cannot be decoded.
 */
#include "ui/widgets/misc/network_image.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

QCoro::Task<QImage> NetworkImage::load(QString address) {
    const QUrl url(address);
    if (!url.isValid() || url.scheme().isEmpty())
        co_return QImage();
    // Lives in the coroutine's frame across the wait and, as the reply's parent, deletes it at the
    // end.
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    if (!co_await qCoro(reply).waitForFinished(limit)) {
        reply->abort();
        co_return QImage();
    }
    if (reply->error() != QNetworkReply::NoError)
        co_return QImage();
    co_return QImage::fromData(reply->readAll());
}
