/*
 * Rounds a table of doubles to a given number of places and compares each result with its expected
 * value through exact(), because QCOMPARE on bare doubles accepts values that are merely close.
 */
#include "records/shared/calculations/calc_utilities.h"

#include "exact_double.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestCalcUtilities : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundDouble_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<double>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        // 2.675 × 100 is exactly 267.5 in floating point; 1.005 × 100 is 100.49999999999999.
        QTest::newRow("2.675 to 2") << 2.675 << 2 << 2.68;
        QTest::newRow("1.005 to 2") << 1.005 << 2 << 1.0;
        // Halves go away from zero on both sides: -2.5 becomes -3, as 2.5 becomes 3.
        QTest::newRow("-2.5 to 0") << -2.5 << 0 << -3.0;
        QTest::newRow("2.5 to 0") << 2.5 << 0 << 3.0;
        QTest::newRow("0.125 to 2") << 0.125 << 2 << 0.13;
        QTest::newRow("-0.125 to 2") << -0.125 << 2 << -0.13;
        // Adding 0.5 to this value gives 1.0 in floating point, so a plain floor(x + 0.5) would
        // return 1 instead of 0.
        QTest::newRow("just below a half") << 0.49999999999999994 << 0 << 0.0;
        QTest::newRow("order total to 4") << 31.136249999999997 << 4 << 31.1362;
        QTest::newRow("shown total to 2") << 31.1362 << 2 << 31.14;
        QTest::newRow("tax to 3") << 4.2749999999999995 << 3 << 4.275;
        QTest::newRow("5 places, no decimal correction") << 1.234565 << 5 << 1.23456;
        QTest::newRow("already round") << 5.55 << 3 << 5.55;
        QTest::newRow("zero") << 0.0 << 2 << 0.0;
        QTest::newRow("infinity") << inf << 2 << inf;
        QTest::newRow("minus infinity") << -inf << 3 << -inf;
        // 1e307 × 100 is beyond the largest double, about 1.8e308; the value must come back
        // unchanged, not as infinity.
        QTest::newRow("product overflows") << 1e307 << 2 << 1e307;
    }
    void roundDouble() {
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(double, expected);
        QCOMPARE(exact(CalcUtilities::roundDouble(value, places)), exact(expected));
    }

    // Checked with isnan because NaN is not equal to itself.
    void notANumberPassesThrough() {
        QVERIFY(std::isnan(CalcUtilities::roundDouble(std::nan(""), 2)));
    }
};

QTEST_GUILESS_MAIN(TestCalcUtilities)
#include "tst_calc_utilities.moc"
