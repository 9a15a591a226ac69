/*
 * Checks finishesWithin(), which awaits a task up to a limit and tells whether it ended in time.
 * The helpers are tasks that end after a delay, at once, on a gate's signal or with an exception,
 * and QCoro::waitFor() runs the event loop until the answer is there.
 */
#include "gate.h"

#include "platform/time/bounded_wait.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QTest>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {
QCoro::Task<> sleepThenMark(std::chrono::milliseconds delay, bool *done) {
    co_await QCoro::sleepFor(delay);
    *done = true;
}
// Ends only when `gate` opens.
QCoro::Task<> markWhenReleased(Gate *gate, bool *done) {
    co_await qCoro(gate, &Gate::opened);
    *done = true;
}
QCoro::Task<> immediately(bool *done) {
    *done = true;
    co_return;
}
QCoro::Task<> failing() {
    co_await QCoro::sleepFor(10ms);
    throw std::runtime_error("no");
}
} // namespace

class TestBoundedWait : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void finishedInTime() {
        bool done = false;
        QVERIFY(QCoro::waitFor(finishesWithin(sleepThenMark(20ms, &done), 2s)));
        QVERIFY(done);
    }

    void finishedBeforeWaiting() {
        bool done = false;
        QVERIFY(QCoro::waitFor(finishesWithin(immediately(&done), 2s)));
        QVERIFY(done);
    }

    void tooLateStopsWaitingButNotTheTask() {
        Gate gate;
        // Declared outside the awaited call, since the task keeps its address and writes to it
        // after the wait has given up.
        bool done = false;
        // The task cannot end before its release: only the limit ends the wait.
        QVERIFY(!QCoro::waitFor(finishesWithin(markWhenReleased(&gate, &done), 50ms)));
        QVERIFY(!done);
        gate.openSoon();
        QTRY_VERIFY(done);
    }

    // The exception ends the task after 10 ms, well inside 2 s; it gives true and is not thrown on
    // to the caller.
    void failureCountsAsFinished() { QVERIFY(QCoro::waitFor(finishesWithin(failing(), 2s))); }
};

QTEST_GUILESS_MAIN(TestBoundedWait)
#include "tst_bounded_wait.moc"
