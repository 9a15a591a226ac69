#include "platform/time/clock.h"
#include "platform/time/debouncer.h"

#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

// A burst of triggers runs one action, the last one, once the input is quiet.
class TestDebouncer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void burstRunsTheLastActionOnce() {
        Debouncer debouncer(20ms);
        QStringList runs;
        for (const QString text : {"a", "ab", "abc"})
            debouncer.trigger([&runs, text] { runs << text; });
        QVERIFY(debouncer.isPending());
        QVERIFY(runs.isEmpty());
        QTRY_COMPARE(runs, QStringList{"abc"});
        QVERIFY(!debouncer.isPending());
        QTest::qWait(40);
        QCOMPARE(runs, QStringList{"abc"});
    }

    // The search bars' 700 ms is a deliberate wait of the clock: tests run it
    // at their time scale, and the debouncer still tells the designed length.
    void theWaitFollowsTheClocksScale() {
        Debouncer debouncer(700ms);
        QCOMPARE(debouncer.wait(), 700ms);
        QCOMPARE(debouncer.findChild<QTimer *>()->intervalAsDuration(), Clock::scaled(700ms));
        int runs = 0;
        debouncer.trigger([&] { ++runs; });
        QVERIFY(debouncer.isPending());
        QTRY_COMPARE(runs, 1);
    }

    void flushRunsThePendingActionAtOnce() {
        Debouncer debouncer(700ms);
        int runs = 0;
        debouncer.flush(); // nothing pending: nothing runs
        debouncer.trigger([&] { ++runs; });
        debouncer.flush();
        QCOMPARE(runs, 1);
        QVERIFY(!debouncer.isPending());
        debouncer.flush();
        QCOMPARE(runs, 1);
    }

    void cancelledOrDestroyedRunsNothing() {
        int runs = 0;
        {
            Debouncer debouncer(10ms);
            debouncer.trigger([&] { ++runs; });
            debouncer.cancel();
            QVERIFY(!debouncer.isPending());
            debouncer.trigger([&] { ++runs; });
        }
        QTest::qWait(30);
        QCOMPARE(runs, 0);
    }

    void actionMayTriggerAgain() {
        Debouncer debouncer(700ms);
        QStringList runs;
        debouncer.trigger([&] {
            runs << "first";
            debouncer.trigger([&] { runs << "second"; });
        });
        debouncer.flush();
        QVERIFY(debouncer.isPending());
        debouncer.flush();
        QCOMPARE(runs, (QStringList{"first", "second"}));
    }
};

QTEST_GUILESS_MAIN(TestDebouncer)
#include "tst_debouncer.moc"
