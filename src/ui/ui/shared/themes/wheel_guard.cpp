/*
 * Takes wheel events away from combo boxes and spin boxes and sends a copy to the nearest
 * enclosing scroll area. With no such area around the control, the wheel does nothing.
 */
#include "ui/shared/themes/wheel_guard.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>

bool WheelGuard::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::Wheel)
        return false;
    // A combo box's list, while open, is another widget: it is never stopped.
    if (!qobject_cast<QComboBox *>(watched) && !qobject_cast<QAbstractSpinBox *>(watched))
        return false;
    const auto *wheel = static_cast<QWheelEvent *>(event);
    for (QWidget *up = static_cast<QWidget *>(watched)->parentWidget(); up;
         up = up->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(up);
        if (!area)
            continue;
        QWidget *viewport = area->viewport();
        // The local position is worked out anew for the viewport, while the global one stays the
        // same.
        QWheelEvent scroll(viewport->mapFromGlobal(wheel->globalPosition()),
                           wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                           wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                           wheel->source());
        // The copy passes through this filter too, but a viewport is neither kind of control, so
        // it is let through.
        QCoreApplication::sendEvent(viewport, &scroll);
        break;
    }
    return true; // the control keeps its value
}
