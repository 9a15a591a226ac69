/*
 * Shares one download among the views that ask for the same address. load answers from the kept
 * pictures or queues the caller, and only the first caller queued for a key starts fetch; arrived
 * then stores the picture and serves the queue. The fully encoded URL is the key throughout, so
 * load and fetch must build it alike.
 */
#include "ui/shared/pictures/picture_loader.h"

#include "ui/shared/pictures/network_image.h"

#include <QCoroTask>

PictureLoader::PictureLoader(QObject *parent, qsizetype kept)
    : QObject(parent)
    , _arrived(kept) {
}

std::optional<QUrl> PictureLoader::webAddress(const QString &address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !url.host().isEmpty())
        return url;
    return std::nullopt;
}

bool PictureLoader::load(const QString &address, QObject *context, Ready ready) {
    const std::optional<QUrl> url = webAddress(address);
    if (!url)
        return false;
    const QString key = url->toString(QUrl::FullyEncoded);
    if (const QImage *kept = _arrived.object(key)) {
        const QImage picture = *kept; // `ready` may ask for more, which may drop this one
        ready(picture);
        return true;
    }
    // Must be read before the next line, whose operator[] creates the entry.
    const bool underWay = _waiting.contains(key);
    _waiting[key].append(Waiting{context, std::move(ready)});
    if (!underWay)
        fetch(*url);
    return true;
}

void PictureLoader::fetch(const QUrl &url) {
    ++_fetches;
    // Guard and key are parameters, not captures: parameters live in the coroutine's frame, while
    // captures would go with the temporary lambda.
    [](QPointer<PictureLoader> self, QString key) -> QCoro::Task<> {
        const QImage picture = co_await NetworkImage::load(key, self);
        if (self) // the views that asked may be gone
            self->arrived(key, picture);
    }(this, url.toString(QUrl::FullyEncoded));
}

void PictureLoader::arrived(const QString &key, const QImage &picture) {
    // A picture larger than all that is kept is handed on, not kept.
    _arrived.insert(key, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes()));
    // The queue is taken out before anyone is called, so a `ready` that calls load again cannot
    // change the list being walked.
    const QList<Waiting> waiting = _waiting.take(key);
    for (const Waiting &view : waiting) {
        if (view.context)
            view.ready(picture);
    }
}
