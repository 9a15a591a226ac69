/*
 * Turns a time into three hand angles and draws the hands from the middle of the given area, then
 * a disc over the point where they meet.
 */
#include "ui/shared/header/clock_painter.h"

#include <QPainter>
#include <QSizeF>
#include <QtMath>

const QColor ClockPainter::secondHandColor = QColor(0xFF, 0x52, 0x52);
const QColor ClockPainter::centerColor = QColor(0x21, 0x21, 0x21);

qreal ClockPainter::hourAngle(QTime time) {
    // The hour hand creeps on with the minutes: 15:30 gives 15 * 30 + 30 * 0.5 = 465 degrees, a
    // full turn past 105, which sine and cosine treat alike.
    return time.hour() * 30 + time.minute() * 0.5;
}
qreal ClockPainter::minuteAngle(QTime time) {
    return time.minute() * 6;
}
qreal ClockPainter::secondAngle(QTime time) {
    return time.second() * 6;
}

void ClockPainter::paint(QPainter *canvas, const QSizeF &size) const {
    const qreal width = size.width();
    const QPointF center(width / 2, size.height() / 2);
    auto hand = [&](qreal degrees, qreal length, const QColor &color, qreal lineWidth) {
        // 0 degrees points up; angles grow clockwise.
        const qreal radians = qDegreesToRadians(degrees - 90);
        canvas->setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::RoundCap));
        canvas->drawLine(center, center + QPointF(std::cos(radians), std::sin(radians)) * length);
    };
    canvas->save();
    canvas->setRenderHint(QPainter::Antialiasing);
    hand(minuteAngle(_time), 0.35 * width, _handColor, 1);
    hand(hourAngle(_time), 0.3 * width, _handColor, 3);
    // Width 0 makes a cosmetic pen, one pixel wide under any scaling.
    hand(secondAngle(_time), 0.45 * width, secondHandColor, 0);
    canvas->setPen(Qt::NoPen);
    canvas->setBrush(centerColor);
    canvas->drawEllipse(center, 5, 5);
    canvas->restore();
}
