/*
 * Renders the SVG at the stored path as a pixmap tinted with the palette's WindowText colour, once
 * when constructed and again from changeEvent, since a finished pixmap keeps its old colour.
 */
#include "ui/shared/pictures/themed_icon.h"

#include "ui/shared/pictures/svg_pictures.h"

#include <QEvent>

ThemedIcon::ThemedIcon(const QString &path, int size, QWidget *parent)
    : QLabel(parent)
    , _path(path)
    , _size(size) {
    setAlignment(Qt::AlignCenter);
    draw();
}

void ThemedIcon::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        draw();
}

void ThemedIcon::draw() {
    setPixmap(SvgPictures::tinted(_path, palette().color(QPalette::WindowText), _size));
}
