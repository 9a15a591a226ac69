#include "ui/shared/pictures/svg_pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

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
} // namespace

QPixmap SvgPictures::picture(const QString &path, int width) {
    const QSizeF natural = QSvgRenderer(path).defaultSize();
    if (natural.isEmpty())
        return {};
    return render(path, QSizeF(width, width * natural.height() / natural.width()), nullptr);
}

QPixmap SvgPictures::tinted(const QString &path, const QColor &color, int size) {
    return render(path, QSizeF(size, size), &color);
}
