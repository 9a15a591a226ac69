#pragma once

#include <QColor>
#include <QTime>

class QPainter;
class QSizeF;

// Draws the hands of the header's clock face. Angles are in degrees from 12
// o'clock, growing clockwise; lengths are fractions of the face's width.
class ClockPainter {
public:
    ClockPainter(QColor handColor, QTime time)
        : _handColor(std::move(handColor))
        , _time(time) {}

    void paint(QPainter *canvas, const QSizeF &size) const;

    static qreal hourAngle(QTime time);
    static qreal minuteAngle(QTime time);
    static qreal secondAngle(QTime time);

    static const QColor secondHandColor; // red accent
    static const QColor centerColor;     // ARGB 0xFF212121

private:
    QColor _handColor;
    QTime _time;
};
