#include "ui/shared/pictures/picture_loader.h"

#include "ui/shared/pictures/network_image.h"

#include <QCoroTask>

PictureLoader::PictureLoader(QObject *parent)
    : QObject(parent) {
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
    const bool known = _entries.contains(key);
    Entry &entry = _entries[key];
    if (entry.arrived) {
        ready(entry.picture);
        return true;
    }
    entry.waiting.append(Waiting{context, std::move(ready)});
    if (!known)
        fetch(*url);
    return true;
}

void PictureLoader::fetch(const QUrl &url) {
    ++_fetches;
    [](QPointer<PictureLoader> self, QString key) -> QCoro::Task<> {
        const QImage picture = co_await NetworkImage::load(key, self);
        if (self) // the views that asked may be gone
            self->arrived(key, picture);
    }(this, url.toString(QUrl::FullyEncoded));
}

void PictureLoader::arrived(const QString &key, const QImage &picture) {
    Entry &entry = _entries[key];
    entry.arrived = true;
    entry.picture = picture;
    const QList<Waiting> waiting = std::exchange(entry.waiting, {});
    for (const Waiting &view : waiting) {
        if (view.context)
            view.ready(picture);
    }
}
