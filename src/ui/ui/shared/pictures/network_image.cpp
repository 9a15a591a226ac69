#include "ui/shared/pictures/network_image.h"

#include "server/network/network_access.h"
#include "ui/shared/pictures/picture_loader.h"

#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <optional>

QCoro::Task<QImage> NetworkImage::load(QString address, const QObject *owner) {
    const std::optional<QUrl> web = PictureLoader::webAddress(address);
    if (!owner || !web)
        co_return QImage();
    const QUrl url = *web;
    const QPointer<const QObject> alive(owner);
    // The shared manager keeps its replies: each goes once read.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        NetworkAccess::manager()->get(QNetworkRequest(url)),
        [](QNetworkReply *done) { done->deleteLater(); });
    // Left running, the read would hold this task, and whatever awaits it, until
    // its time limit; the abort ends the wait below.
    // (An exchange that has already ended, its end not yet heard, is left as it is.)
    QObject::connect(owner, &QObject::destroyed, reply.get(), [running = reply.get()] {
        if (running->isRunning())
            running->abort();
    });
    // Too large a picture (announced or as it comes) is not read to its end.
    const auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [running = reply.get(), tooLarge](qint64 received, qint64 total) {
                         if (received > sizeLimit || total > sizeLimit) {
                             *tooLarge = true;
                             if (running->isRunning())
                                 running->abort();
                         }
                     });
    if (!co_await qCoro(reply.get()).waitForFinished(limit)) {
        reply->abort();
        co_return QImage();
    }
    if (!alive || *tooLarge || reply->error() != QNetworkReply::NoError)
        co_return QImage();
    // A large picture takes a while to decode: off the thread of the window.
    co_return co_await QtConcurrent::run(
        [](const QByteArray &bytes) { return QImage::fromData(bytes); }, reply->readAll());
}

void NetworkImage::show(QString address, QWidget *owner, std::function<void(QImage)> shown) {
    if (address.isEmpty())
        return;
    auto loading = [](QPointer<QWidget> owner, QString address,
                      std::function<void(QImage)> shown) -> QCoro::Task<> {
        QImage image = co_await load(std::move(address), owner.data());
        if (owner)
            shown(std::move(image));
    };
    loading(QPointer<QWidget>(owner), std::move(address), std::move(shown));
}
