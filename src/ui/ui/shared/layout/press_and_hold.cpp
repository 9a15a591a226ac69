/*
 * Filters the target's events and runs a single-shot timer from each left press. A release, a
 * double click, hiding the target or a move past the drag distance stops it; if it runs out first,
 * fire() marks the press as held and emits held() while the button is still down.
 */
#include "ui/shared/layout/press_and_hold.h"

#include "platform/time/clock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

PressAndHold::PressAndHold(QWidget *target)
    : QObject(target)
    , _target(target)
    , _timer(new QTimer(this)) {
    _timer->setSingleShot(true);
    _timer->setInterval(Clock::scaled(holdTime));
    connect(_timer, &QTimer::timeout, this, &PressAndHold::fire);
    target->installEventFilter(this);
}

void PressAndHold::fire() {
    // Set before the signal, so isHolding() is already true in its slots.
    _held = true;
    // A button that was held is no longer down, so its release is no click.
    if (auto *button = qobject_cast<QAbstractButton *>(_target))
        button->setDown(false);
    Q_EMIT held(_start);
}

bool PressAndHold::eventFilter(QObject *watched, QEvent *event) {
    if (watched != _target)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        // Clears a mark left by a hold whose release never reached the target.
        _held = false;
        if (press->button() == Qt::LeftButton) {
            _start = press->position().toPoint();
            _timer->start();
        }
        break;
    }
    case QEvent::MouseMove: {
        const QPoint moved = static_cast<QMouseEvent *>(event)->position().toPoint() - _start;
        if (_timer->isActive() && moved.manhattanLength() > QApplication::startDragDistance())
            _timer->stop();
        break;
    }
    case QEvent::MouseButtonRelease:
        _timer->stop();
        if (_held) {
            _held = false;
            // Returning true keeps this one release from the target; the other events pass
            // through.
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
    case QEvent::Hide:
        _timer->stop();
        break;
    default:
        break;
    }
    return false;
}
