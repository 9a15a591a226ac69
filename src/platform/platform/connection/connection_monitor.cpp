/*
 * Keeps one retry loop going through an outage: a failure arms the single-shot timer, its timeout
 * runs the probe, and the result either ends the outage or counts as the next failure. Only plan()
 * arms the timer, so a probe that leaves the outage open must reach it again.
 */
#include "platform/connection/connection_monitor.h"

#include "platform/time/clock.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

ConnectionMonitor::ConnectionMonitor(QObject *parent)
    : QObject(parent)
    , _timer(new QTimer(this)) {
    _timer->setSingleShot(true);
    connect(_timer, &QTimer::timeout, this, &ConnectionMonitor::tryNow);
}

ConnectionMonitor::~ConnectionMonitor() = default;

void ConnectionMonitor::setProbe(Probe probe) {
    _probe = std::move(probe);
}

// Five failures double 2 s four times to 32 s, which the minimum cuts to 30 s; one or none gives 2
// s.
std::chrono::milliseconds ConnectionMonitor::delayAfter(int failures) {
    std::chrono::milliseconds delay = firstDelay;
    for (int i = 1; i < failures && delay < longestDelay; ++i)
        delay *= 2;
    return std::min(delay, longestDelay);
}

void ConnectionMonitor::answered() {
    if (_status == Status::connected)
        return;
    _timer->stop();
    _failures = 0;
    _nextTry = QDateTime();
    setStatus(Status::connected);
    Q_EMIT restored();
}

void ConnectionMonitor::noAnswer() {
    // While trying, the schedule alone counts: the other requests of an outage
    // fail for the same cause.
    if (_status == Status::connected)
        failed();
}

void ConnectionMonitor::failed() {
    ++_failures;
    // Planned before the signal, so that slots reading nextTry() get the new time.
    plan();
    setStatus(_failures >= unreachableAfter ? Status::unreachable : Status::reconnecting);
}

void ConnectionMonitor::plan() {
    const std::chrono::milliseconds delay = delayAfter(_failures);
    _nextTry = Clock::now().addMSecs(delay.count());
    _timer->start(Clock::scaled(delay));
}

void ConnectionMonitor::tryNow() {
    if (_status == Status::connected || _probing)
        return;
    _timer->stop();
    probe();
}

QCoro::Task<> ConnectionMonitor::probe() {
    if (!_probe) {
        // The failure count stays, so the same wait repeats.
        plan();
        co_return;
    }
    _probing = true;
    // The monitor may be destroyed during the wait; no member may be touched before this is
    // checked.
    const QPointer<ConnectionMonitor> self(this);
    bool reached = false;
    try {
        reached = co_await _probe();
    } catch (...) {
        reached = false;
    }
    if (!self)
        co_return;
    _probing = false;
    // Another exchange may have been answered meanwhile; a failed probe then starts no new outage.
    if (reached)
        answered();
    else if (_status != Status::connected)
        failed();
}

void ConnectionMonitor::setStatus(Status status) {
    const bool changed = status != _status;
    _status = status;
    // The next try's time changes with each failure: the indicator shows it too.
    if (changed || status != Status::connected)
        Q_EMIT statusChanged(status);
}
