/*
 * Holds one action and one single-shot timer; the timeout and flush() both end in fire(), which
 * empties the slot before it runs the action.
 */
#include "platform/time/debouncer.h"

#include "platform/time/clock.h"

#include <QTimer>

Debouncer::Debouncer(std::chrono::milliseconds wait, QObject *parent)
    : QObject(parent)
    , _wait(wait)
    , _timer(new QTimer(this)) {
    _timer->setSingleShot(true);
    // Scaled once, here: a later change of the time scale does not reach this debouncer, and
    // wait() still answers the unscaled length.
    _timer->setInterval(Clock::scaled(wait));
    connect(_timer, &QTimer::timeout, this, &Debouncer::fire);
}

void Debouncer::trigger(std::function<void()> action) {
    _action = std::move(action);
    _timer->start();
}

void Debouncer::cancel() {
    _timer->stop();
    _action = nullptr;
}

bool Debouncer::isPending() const {
    return _timer->isActive();
}

void Debouncer::flush() {
    if (isPending())
        fire();
}

void Debouncer::fire() {
    _timer->stop();
    // The action may trigger again or destroy this object; run a copy.
    const std::function<void()> action = std::exchange(_action, nullptr);
    if (action)
        action();
}
