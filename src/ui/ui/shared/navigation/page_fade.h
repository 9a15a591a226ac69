#pragma once

#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

// The router's page transition: a picture of what was on screen before the
// navigation, laid over the new page and faded from opaque to clear. The pages
// themselves are painted as they are, with no graphics effect: an effect on a
// page would nest with the effects of its own widgets (the header's shadows),
// and nested effects paint with two painters on one device.
// It lets every mouse event through to the page beneath.
class PageFade : public QWidget {
    Q_OBJECT
public:
    explicit PageFade(QWidget *parent);

    // Shows `before` over the parent's pages and fades it out over `length`
    // milliseconds; a fade under way is replaced (the new picture, taken of the
    // screen, includes it).
    void start(const QPixmap &before, int length);

    bool isRunning() const;
    // How opaque the picture is now (1: only the picture shows).
    qreal opacity() const { return _opacity; }
    const QPixmap &picture() const { return _picture; }
    int duration() const;

Q_SIGNALS:
    // When the picture has faded out entirely.
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVariantAnimation *_animation;
    QPixmap _picture;
    qreal _opacity = 0.0;
};
