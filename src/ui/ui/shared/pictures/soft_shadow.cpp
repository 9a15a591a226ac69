/*
 * Gives a widget an even shadow through a graphics effect, replacing any effect it had.
 */
#include "ui/shared/pictures/soft_shadow.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

void addSoftShadow(QWidget *widget) {
    auto *shadow = new QGraphicsDropShadowEffect(widget);
    // 0.14 * 255 = 35.7, rounded to alpha 36.
    shadow->setColor(QColor(0, 0, 0, qRound(0.14 * 255)));
    shadow->setBlurRadius(64);
    shadow->setOffset(0, 0);
    widget->setGraphicsEffect(shadow);
}
