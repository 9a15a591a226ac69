/*
 * Checks rounding to two decimals by NumberHelper::NumberToDecimals, over a table of ordinary,
 * tiny and huge values, and then over infinities and NaN. Within a limited range each result must
 * also equal that of money_rule::rounded with two places, so a change to either rule shows up
 * here.
 */
#include "contract/money/money_rule.h"
#include "platform/text/number_helper.h"

#include "exact_double.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestNumberHelper : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numberToDecimals_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("half up") << 2.675 << 2.68;
        QTest::newRow("just below a half") << 1.005 << 1.0;
        // -0.125 has an exact binary form, so this is a true tie: -12.5 hundredths goes to -13,
        // not to -12.
        QTest::newRow("half away from zero") << -0.125 << -0.13;
        QTest::newRow("typed amount") << 19.999 << 20.0;
        QTest::newRow("already two places") << 12.34 << 12.34;
        QTest::newRow("negative") << -7.456 << -7.46;
        QTest::newRow("tiny negative gives plain zero") << -0.001 << 0.0;
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("large, within range") << 92233720368547.0 << 92233720368547.0;
        // A hundred times 1e17 is 1e19, past the signed 64-bit limit of about 9.22e18, so the
        // value must come back unchanged.
        QTest::newRow("beyond 64-bit hundredfold") << 1e17 << 1e17;
        QTest::newRow("huge") << 1e300 << 1e300;
    }
    void numberToDecimals() {
        QFETCH(double, value);
        QFETCH(double, expected);
        const double rounded = NumberHelper::NumberToDecimals(value);
        // QCOMPARE on plain doubles accepts a small relative difference, so both sides go through
        // exact() first.
        QCOMPARE(exact(rounded), exact(expected));
        // The rows 1e17 and 1e300 skip this comparison.
        if (std::fabs(value) < 1e16) // where both apply they agree
            QCOMPARE(exact(rounded), exact(money_rule::rounded(value, 2)));
    }

    void notFiniteValuesPassThrough() {
        const double inf = std::numeric_limits<double>::infinity();
        QCOMPARE(NumberHelper::NumberToDecimals(inf), inf);
        QCOMPARE(NumberHelper::NumberToDecimals(-inf), -inf);
        // NaN is unequal even to itself, so the result is tested with isnan.
        QVERIFY(std::isnan(NumberHelper::NumberToDecimals(std::nan(""))));
    }
};

QTEST_GUILESS_MAIN(TestNumberHelper)
#include "tst_number_helper.moc"
