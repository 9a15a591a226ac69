/*
 * Draws chevrons and page arrows as stroked vector paths. pathFor turns a shape into a path on a
 * 24 by 24 grid, mostly by way of the chevron helper, and icon strokes that path in the caller's
 * colour on a transparent pixmap. Nothing is kept between calls, so each one paints anew.
 */
#include "ui/shared/pictures/line_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
constexpr int canvas = 24;   // drawing units
constexpr int rendered = 96; // pixels of the pixmap, scaled down by QIcon

// The zero one of dx and dy picks the axis: chevron({9, 12}, 6, 0) runs (15, 6), (9, 12), (15, 18)
// and so points left, against the sign of dx.
QPainterPath chevron(QPointF tip, qreal dx, qreal dy) {
    // Two strokes meeting at `tip`, opening away from it by (dx, dy).
    QPainterPath path;
    if (dx == 0) {
        path.moveTo(tip.x() - 6, tip.y() + dy);
        path.lineTo(tip);
        path.lineTo(tip.x() + 6, tip.y() + dy);
    } else {
        path.moveTo(tip.x() + dx, tip.y() - 6);
        path.lineTo(tip);
        path.lineTo(tip.x() + dx, tip.y() + 6);
    }
    return path;
}

QPainterPath pathFor(LineIcons::Shape shape) {
    using Shape = LineIcons::Shape;
    QPainterPath path;
    switch (shape) {
    case Shape::ChevronLeft:
        return chevron({9, 12}, 6, 0);
    case Shape::ChevronRight:
        return chevron({15, 12}, -6, 0);
    case Shape::ExpandMore:
        return chevron({12, 15}, 0, -6);
    case Shape::ExpandLess:
        return chevron({12, 9}, 0, 6);
    case Shape::UnfoldMore:
        path.addPath(chevron({12, 5}, 0, 5));
        path.addPath(chevron({12, 19}, 0, -5));
        return path;
    case Shape::FirstPage:
        path.moveTo(6, 6);
        path.lineTo(6, 18);
        path.addPath(chevron({11, 12}, 6, 0));
        return path;
    case Shape::LastPage:
        path.moveTo(18, 6);
        path.lineTo(18, 18);
        path.addPath(chevron({13, 12}, -6, 0));
        return path;
    }
    return path;
}
} // namespace

QIcon LineIcons::icon(Shape shape, const QColor &color) {
    QPixmap pixmap(rendered, rendered);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The factor 96 / 24 = 4 also applies to the pen, so its 2.2 units come out 8.8 pixels wide.
    painter.scale(qreal(rendered) / canvas, qreal(rendered) / canvas);
    painter.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(pathFor(shape));
    painter.end();
    return QIcon(pixmap);
}
