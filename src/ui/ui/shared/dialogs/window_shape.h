#pragma once

#include <QPainterPath>
#include <QRegion>

class QWidget;

// The rounded outline of a frameless window. A top-level window is shaped with
// a mask rather than drawn on a transparent ground: where no compositor draws
// transparency (a plain X11 session, a remote desktop) the transparent corners
// would show black.
class WindowShape {
public:
    struct Corners {
        int topLeft = 0;
        int topRight = 0;
        int bottomRight = 0;
        int bottomLeft = 0;
    };

    static QPainterPath path(const QRectF &rect, const Corners &corners);
    static QRegion region(const QRect &rect, const Corners &corners);
    // Keeps `window` cut to rounded corners of `radius` whenever it is resized.
    static void follow(QWidget *window, int radius);
};
