/*
 * Holds one pixmap item in a scene and does all sizing through the view's transform. fit() resets
 * that transform and sets _zoom to 1, so _zoom counts from the fitted size, not from the picture's
 * own pixels. Wheel and pinch both go through zoomBy(), which changes transform and _zoom
 * together; scaling the view elsewhere would put them out of step.
 */
#include "ui/shared/pictures/zoomable_image_view.h"

#include <QGestureEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPinchGesture>
#include <QWheelEvent>

ZoomableImageView::ZoomableImageView(QWidget *parent)
    : QGraphicsView(parent)
    , _item(new QGraphicsPixmapItem) {
    auto *scene = new QGraphicsScene(this);
    _item->setTransformationMode(Qt::SmoothTransformation);
    scene->addItem(_item);
    setScene(scene);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("background: transparent;"));
    viewport()->grabGesture(Qt::PinchGesture);
}

void ZoomableImageView::setPicture(const QPixmap &picture) {
    _item->setPixmap(picture);
    scene()->setSceneRect(_item->boundingRect());
    fit();
}

QPixmap ZoomableImageView::picture() const {
    return _item->pixmap();
}

void ZoomableImageView::zoomBy(qreal factor) {
    // At zoom 4 a factor of 2 is held to 5, so the view is scaled by 5 / 4, not by 2.
    const qreal next = qBound(1.0, _zoom * factor, maxZoom);
    if (qFuzzyCompare(next, _zoom))
        return;
    scale(next / _zoom, next / _zoom);
    _zoom = next;
}

void ZoomableImageView::fit() {
    resetTransform();
    _zoom = 1.0;
    const QRectF picture = _item->boundingRect();
    // An empty picture would divide by zero below.
    if (picture.isEmpty())
        return;
    const QSizeF room = viewport()->size();
    // A 1000 by 500 picture in a 500 by 400 view gets min(1, 0.5, 0.8) = 0.5.
    const qreal scale =
        qMin(1.0, qMin(room.width() / picture.width(), room.height() / picture.height()));
    if (scale > 0)
        QGraphicsView::scale(scale, scale);
}

void ZoomableImageView::wheelEvent(QWheelEvent *event) {
    const int steps = event->angleDelta().y();
    if (steps == 0) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // A delta of 120 gives about 1.2, and -120 its inverse, so equal turns back and forth cancel
    // out within the limits.
    zoomBy(std::pow(1.0015, steps));
    event->accept();
}

void ZoomableImageView::resizeEvent(QResizeEvent *event) {
    QGraphicsView::resizeEvent(event);
    if (qFuzzyCompare(_zoom, 1.0))
        fit();
}

bool ZoomableImageView::viewportEvent(QEvent *event) {
    if (event->type() == QEvent::Gesture) {
        auto *gestures = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(gestures->gesture(Qt::PinchGesture))) {
            zoomBy(pinch->scaleFactor());
            return true;
        }
    }
    return QGraphicsView::viewportEvent(event);
}
