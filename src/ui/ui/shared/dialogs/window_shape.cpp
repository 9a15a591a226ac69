/*
 * Cuts a widget to a rounded outline. path() draws the outline from four radii, region() turns it
 * into a mask of whole pixels, and follow() attaches a filter object that sets the mask. That
 * object is a child of the window and is deleted with it.
 */
#include "ui/shared/dialogs/window_shape.h"

#include <QEvent>
#include <QWidget>

namespace {
class ShapeKeeper : public QObject {
public:
    ShapeKeeper(QWidget *window, int radius)
        : QObject(window)
        , _radius(radius) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // follow() sets no mask itself, so the first one comes with the show or resize event.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            window->setMask(
                WindowShape::region(window->rect(), {_radius, _radius, _radius, _radius}));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int _radius;
};
} // namespace

QPainterPath WindowShape::path(const QRectF &r, const Corners &c) {
    QPainterPath path;
    path.moveTo(r.left() + c.topLeft, r.top());
    path.lineTo(r.right() - c.topRight, r.top());
    // Angles start at three o'clock and a negative sweep runs clockwise. With the top at 0, the
    // right edge at 100 and a radius of 10, the circle's box starts at x 80, and the arc runs from
    // (90, 0) to (100, 10).
    path.arcTo(r.right() - 2 * c.topRight, r.top(), 2 * c.topRight, 2 * c.topRight, 90, -90);
    path.lineTo(r.right(), r.bottom() - c.bottomRight);
    path.arcTo(r.right() - 2 * c.bottomRight, r.bottom() - 2 * c.bottomRight, 2 * c.bottomRight,
               2 * c.bottomRight, 0, -90);
    path.lineTo(r.left() + c.bottomLeft, r.bottom());
    path.arcTo(r.left(), r.bottom() - 2 * c.bottomLeft, 2 * c.bottomLeft, 2 * c.bottomLeft, 270,
               -90);
    path.lineTo(r.left(), r.top() + c.topLeft);
    path.arcTo(r.left(), r.top(), 2 * c.topLeft, 2 * c.topLeft, 180, -90);
    path.closeSubpath();
    return path;
}

QRegion WindowShape::region(const QRect &rect, const Corners &corners) {
    // The outline's far edges run through the last pixel row and column.
    const QRectF outline(rect.x(), rect.y(), rect.width(), rect.height());
    return QRegion(path(outline, corners).toFillPolygon().toPolygon());
}

void WindowShape::follow(QWidget *window, int radius) {
    new ShapeKeeper(window, radius);
}
