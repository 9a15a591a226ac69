/*
 * Draws three quarters of a ring whose starting angle follows a looping animation. Each animation
 * step stores the angle and asks for a repaint, while the show and hide events start and stop the
 * steps.
 */
#include "ui/shared/feedback/progress_circle.h"

#include "ui/shared/themes/app_theme.h"

#include <QPainter>
#include <QVariantAnimation>

ProgressCircle::ProgressCircle(QWidget *parent)
    : QWidget(parent)
    , _turn(new QVariantAnimation(this)) {
    _turn->setStartValue(0.0);
    _turn->setEndValue(360.0);
    _turn->setDuration(1200);
    // -1 repeats until stop(); 360 degrees looks the same as 0, so the restart does not show.
    _turn->setLoopCount(-1);
    connect(_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _angle = value.toReal();
        update();
    });
}

bool ProgressCircle::isTurning() const {
    return _turn->state() == QAbstractAnimation::Running;
}

void ProgressCircle::paintEvent(QPaintEvent *) {
    const qreal side = qMin(width(), height());
    // Half the pen lies outside the arc's line, hence the inset: a side of 48 gives a pen of 4 and
    // a circle of 44, set in by 2.
    const qreal pen = qMax<qreal>(2, side / 12);
    const QRectF circle((width() - side) / 2 + pen / 2, (height() - side) / 2 + pen / 2, side - pen,
                        side - pen);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppTheme::primary, pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles in 1/16 degree, counter-clockwise from three o'clock.
    painter.drawArc(circle, int(-_angle * 16), 270 * 16);
}

void ProgressCircle::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    _turn->start();
}

void ProgressCircle::hideEvent(QHideEvent *event) {
    _turn->stop();
    QWidget::hideEvent(event);
}
