#include "ui/shared/pictures/svg_pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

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
// that shows it. Pages are built anew at each visit, and Qt's pixmap cache
// keeps what it derives from a pixmap (icon states, scaled copies) under that
// pixmap's own key: a new pixmap per page filled it a little more each time.
QPixmap cached(const QString &key, const std::function<QPixmap()> &make) {
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = make();
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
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
