#include "ui/shared/pictures/svg_pictures.h"

#include <QCache>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <functional>

namespace {
QPixmap render(const QString &path, QSizeF logical, const QColor *tint) {
    const qreal ratio = qApp->devicePixelRatio();
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || logical.isEmpty())
        return {};
    QPixmap pixmap((logical * ratio).toSize());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(), logical * ratio));
    if (tint) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), *tint);
    }
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// The same artwork at the same size and colour is one pixmap for every page
// that shows it, drawn once: pages are built anew at each visit. Kept here
// rather than in Qt's picture cache, which the program gives no room
// (QtPictureCache); bounded by the pictures' size in kB, the least recently
// used going first.
constexpr int picturesKb = 2048;

QCache<QString, QPixmap> &pictures() {
    static auto *const kept = [] {
        // Emptied as the application ends, while what draws pictures is there.
        qAddPostRoutine([] { pictures().clear(); });
        return new QCache<QString, QPixmap>(picturesKb);
    }();
    return *kept;
}

QPixmap cached(const QString &key, const std::function<QPixmap()> &make) {
    if (const QPixmap *kept = pictures().object(key))
        return *kept;
    const QPixmap pixmap = make();
    if (!pixmap.isNull()) {
        const qint64 kb = qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8 / 1024;
        pictures().insert(key, new QPixmap(pixmap), int(std::clamp<qint64>(kb, 1, picturesKb)));
    }
    return pixmap;
}

QString keyOf(const QString &path, const QString &look) {
    return QStringLiteral("kelo-svg:%1:%2:%3").arg(path, look).arg(qApp->devicePixelRatio());
}
} // namespace

QPixmap SvgPictures::picture(const QString &path, int width) {
    return cached(keyOf(path, QStringLiteral("w%1").arg(width)), [&] {
        const QSizeF natural = QSvgRenderer(path).defaultSize();
        if (natural.isEmpty())
            return QPixmap();
        return render(path, QSizeF(width, width * natural.height() / natural.width()), nullptr);
    });
}

QPixmap SvgPictures::tinted(const QString &path, const QColor &color, int size) {
    return cached(keyOf(path, QStringLiteral("%1:%2").arg(color.rgba(), 8, 16).arg(size)),
                  [&] { return render(path, QSizeF(size, size), &color); });
}
