/*
 * Drives ConnectionMonitor through failures, answers and probe results, and checks its status,
 * failure count, next planned try and restored signal. The scripts run without turning the event
 * loop, so each step must settle before the next. Two further tests do turn it: one for tries the
 * monitor starts itself, one for a try overtaken by an answer.
 */
#include "platform/connection/connection_monitor.h"
#include "platform/time/clock.h"

#include "gate.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>

// The connection states driven by a script of outcomes, on a clock the test
// holds still: "x" an exchange without an answer, "a" an answer, "-" a try the
// server did not answer, "+" a try it answered.
class TstConnectionMonitor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        _now = QDateTime(QDate(2026, 12, 17), QTime(10, 42), Qt::UTC);
        // With the time fixed, a planned try lies an exact number of seconds ahead, however long
        // the test takes.
        Clock::setSource([this] { return _now; });
    }
    // The source set in init captures this object, so it must not stay in Clock after the test.
    void cleanup() { Clock::setSource({}); }

    // The wait is 2 s, doubled for each further failure and capped at 30 s: five failures would
    // give 32 s and get 30 s. A count of 40 checks the cap where plain doubling would overflow 32
    // bits.
    void delays() {
        QCOMPARE(ConnectionMonitor::delayAfter(1), std::chrono::milliseconds(2000));
        QCOMPARE(ConnectionMonitor::delayAfter(2), std::chrono::milliseconds(4000));
        QCOMPARE(ConnectionMonitor::delayAfter(4), std::chrono::milliseconds(16000));
        QCOMPARE(ConnectionMonitor::delayAfter(5), std::chrono::milliseconds(30000));
        QCOMPARE(ConnectionMonitor::delayAfter(40), std::chrono::milliseconds(30000));
    }

    void script_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<ConnectionMonitor::Status>("status");
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("nextTryInS"); // -1: no try planned
        QTest::addColumn<int>("restored");
        using S = ConnectionMonitor::Status;
        QTest::newRow("answers keep it connected") << "aaa" << S::connected << 0 << -1 << 0;
        QTest::newRow("a failure starts reconnecting") << "x" << S::reconnecting << 1 << 2 << 0;
        QTest::newRow("a burst of failures is one") << "xxxxxxxx" << S::reconnecting << 1 << 2 << 0;
        QTest::newRow("each failed try doubles the wait") << "x-" << S::reconnecting << 2 << 4 << 0;
        // The failure counts 1 and plans 2 s, the first unanswered try makes it 2 and 4 s, the
        // second 3 and 8 s.
        QTest::newRow("third failure in a row: unreachable")
            << "x--" << S::unreachable << 3 << 8 << 0;
        QTest::newRow("the wait stops at 30 s") << "x------" << S::unreachable << 7 << 30 << 0;
        QTest::newRow("failures while trying count no further")
            << "x-xxx" << S::reconnecting << 2 << 4 << 0;
        QTest::newRow("a try answered reconnects") << "x--+" << S::connected << 0 << -1 << 1;
        QTest::newRow("any answer reconnects") << "x-a" << S::connected << 0 << -1 << 1;
        QTest::newRow("restored once per outage") << "x-aaa" << S::connected << 0 << -1 << 1;
        QTest::newRow("a new outage starts over") << "x--ax" << S::reconnecting << 1 << 2 << 1;
        QTest::newRow("two outages, two restorations") << "xaxa" << S::connected << 0 << -1 << 2;
    }
    void script() {
        QFETCH(QString, script);
        ConnectionMonitor monitor;
        bool serverAnswers = false;
        // The probe never suspends, so its result is ready as soon as it is called. It reads
        // serverAnswers by reference, which is why the step sets the value before calling tryNow.
        monitor.setProbe([&serverAnswers]() -> QCoro::Task<bool> { co_return serverAnswers; });
        QSignalSpy restored(&monitor, &ConnectionMonitor::restored);
        for (const QChar step : script) {
            switch (step.unicode()) {
            case 'x':
                monitor.noAnswer();
                break;
            case 'a':
                monitor.answered();
                break;
            case '-':
            case '+':
                serverAnswers = step == '+';
                monitor.tryNow();
                break;
            default:
                // QFAIL returns from the test, so a mistyped script is not judged by its remaining
                // steps.
                QFAIL("unknown step");
            }
        }
        QTEST(monitor.status(), "status");
        QTEST(monitor.failures(), "failures");
        QFETCH(int, nextTryInS);
        if (nextTryInS < 0)
            QVERIFY(!monitor.nextTry().isValid());
        else
            QCOMPARE(_now.secsTo(monitor.nextTry()), nextTryInS);
        QTEST(int(restored.size()), "restored");
    }

    // The planned tries run by themselves until the server answers.
    void triesOnItsOwn() {
        ConnectionMonitor monitor;
        int tries = 0;
        // Answers false twice and true on the third call, so one restoration after exactly three
        // tries also shows that no try follows the answered one.
        monitor.setProbe([&tries]() -> QCoro::Task<bool> { co_return ++tries >= 3; });
        QSignalSpy restored(&monitor, &ConnectionMonitor::restored);
        monitor.noAnswer();
        QTRY_COMPARE_WITH_TIMEOUT(restored.size(), 1, 10000);
        QCOMPARE(tries, 3);
        QCOMPARE(monitor.status(), ConnectionMonitor::Status::connected);
    }

    // A try that is still out when the server answers another request changes
    // nothing when it ends without an answer.
    void lateFailedTry() {
        ConnectionMonitor monitor;
        Gate gate;
        // Set just before the probe returns false, so the checks below run after the late result
        // and not while the try is still out.
        bool ended = false;
        monitor.setProbe([&gate, &ended]() -> QCoro::Task<bool> {
            co_await qCoro(&gate, &Gate::opened);
            ended = true;
            co_return false;
        });
        monitor.noAnswer();
        monitor.tryNow();
        // Arrives while the probe waits at the gate, and brings the count back to 0; the late
        // false must not raise it to 1.
        monitor.answered();
        gate.openSoon();
        QTRY_VERIFY(ended);
        QCOMPARE(monitor.status(), ConnectionMonitor::Status::connected);
        QCOMPARE(monitor.failures(), 0);
    }

private:
    QDateTime _now;
};

QTEST_GUILESS_MAIN(TstConnectionMonitor)
#include "tst_connection_monitor.moc"
