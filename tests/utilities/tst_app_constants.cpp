/*
 * Checks that the year is read from the clock once and then kept: the fake time moves from just
 * before a new year to just after it, and the answer stays. The kept value outlives a test, so
 * another test asking earlier would fix it first.
 */
#include "platform/time/app_constants.h"
#include "platform/time/clock.h"

#include <QTest>

class TestAppConstants : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void actualYearIsFixedAtFirstUse() {
        Clock::setSource([] { return QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)); });
        QCOMPARE(AppConstants::actualYear(), 2026);
        Clock::setSource([] { return QDateTime(QDate(2027, 1, 1), QTime(0, 0, 1)); });
        QCOMPARE(AppConstants::actualYear(), 2026); // the run crossed a new year
        Clock::setSource({});
    }
};

QTEST_GUILESS_MAIN(TestAppConstants)
#include "tst_app_constants.moc"
