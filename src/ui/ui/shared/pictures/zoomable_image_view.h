#pragma once

#include <QGraphicsView>
#include <QPixmap>

class QGraphicsPixmapItem;

// A picture that fits the view at first and can be zoomed with the mouse wheel
// (around the pointer) or a pinch, up to five times, and dragged around.
class ZoomableImageView : public QGraphicsView {
    Q_OBJECT
public:
    static constexpr qreal maxZoom = 5.0;

    explicit ZoomableImageView(QWidget *parent = nullptr);

    // Shows `picture` scaled to fit, or at its own size when it is smaller.
    void setPicture(const QPixmap &picture);
    QPixmap picture() const;

    // How much larger than the fitted picture it is shown now (1 at first).
    qreal zoom() const { return _zoom; }
    void zoomBy(qreal factor);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void fit();

    QGraphicsPixmapItem *_item;
    qreal _zoom = 1.0;
};
