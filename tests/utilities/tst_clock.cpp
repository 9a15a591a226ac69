/*
 * Checks how Clock shortens deliberate waits by a scale kept for the whole process. Each row sets
 * a scale and compares a designed length in milliseconds with the one really waited.
 */
#include "platform/time/clock.h"

#include <QScopeGuard>
#include <QTest>

using namespace std::chrono_literals;

// The lengths of the deliberate waits at a time scale.
class TestClock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scaledWaits_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<qint64>("designed");
        QTest::addColumn<qint64>("waited");
        QTest::newRow("the program: as written") << 1.0 << qint64(300) << qint64(300);
        QTest::newRow("a fiftieth of the fade") << 0.02 << qint64(300) << qint64(6);
        QTest::newRow("a fiftieth of the restart delay") << 0.02 << qint64(1500) << qint64(30);
        QTest::newRow("rounded") << 0.02 << qint64(700) << qint64(14);
        // 20 ms at 0.02 is 0.4 ms, which rounding would turn into no wait at all; a wait above 0
        // keeps at least 1 ms.
        QTest::newRow("never below 1 ms") << 0.02 << qint64(20) << qint64(1);
        QTest::newRow("no wait stays none") << 0.02 << qint64(0) << qint64(0);
        QTest::newRow("a scale of 0 is taken as 1") << 0.0 << qint64(700) << qint64(700);
    }
    void scaledWaits() {
        QFETCH(double, scale);
        QFETCH(qint64, designed);
        QFETCH(qint64, waited);
        // Restores the scale even when the comparison fails and returns early;
        // testsRunShortWaits() relies on the scale the process started with.
        const auto restore = qScopeGuard([old = Clock::timeScale()] { Clock::setTimeScale(old); });
        Clock::setTimeScale(scale);
        QCOMPARE(Clock::scaled(std::chrono::milliseconds(designed)).count(), waited);
    }

    // Sets no scale itself: 1500 ms becoming 30 ms shows that the test process already runs at
    // 0.02.
    void testsRunShortWaits() { QCOMPARE(Clock::scaled(1500ms), 30ms); }
};

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
