#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// Our SVG artwork rendered for the screen.
class SvgPictures {
public:
    // The picture `width` logical pixels wide, its height following its proportions.
    static QPixmap picture(const QString &path, int width);
    // A single-colour icon of `size` logical pixels drawn in `color`.
    static QPixmap tinted(const QString &path, const QColor &color, int size);
    static QIcon tintedIcon(const QString &path, const QColor &color, int size) {
        return QIcon(tinted(path, color, size));
    }
};
