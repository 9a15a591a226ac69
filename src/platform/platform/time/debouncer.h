#pragma once

#include <QObject>

#include <chrono>
#include <functional>

class QTimer;

// Runs an action once the input has been quiet for a while: each trigger()
// replaces the pending action and starts the wait again, so a burst of
// keystrokes leads to one run, with the action of the last one. The search bars
// wait 700 ms, the identification type of the client form too.
//
// The wait is a deliberate one of the clock (Clock::scaled), so tests run it
// short; the pending action is reachable too (isPending(), flush()), so a test
// can let the wait end at once. Destroying the debouncer (or its parent) drops a
// pending action without running it.
class Debouncer : public QObject {
    Q_OBJECT
public:
    explicit Debouncer(std::chrono::milliseconds wait, QObject *parent = nullptr);

    void trigger(std::function<void()> action);
    void cancel();

    bool isPending() const;
    // The designed wait (the one the program waits).
    std::chrono::milliseconds wait() const { return _wait; }
    // Runs the pending action now, as if the wait had ended.
    void flush();

private:
    void fire();

    std::chrono::milliseconds _wait;
    QTimer *_timer;
    std::function<void()> _action;
};
