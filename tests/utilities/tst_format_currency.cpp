/*
 * Checks how amounts, percentages and tax labels come out as text. Most tests are table driven: a
 * function whose name ends in _data fills rows, and the test of the same name runs once per row,
 * fetching columns by name. Amounts pass through FormatCurrency::format, with its default prefix
 * or with "% ", and TaxLabel::formatted is checked on top of the same two forms.
 */
#include "platform/text/format_currency.h"
#include "records/catalog/tax_label.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestFormatCurrency : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void money_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The text has a comma between groups of three digits, a point before two decimals, and a
        // minus sign in front of the prefix instead of next to the digits.
        QTest::newRow("thousands") << 1234.5 << "$ 1,234.50";
        QTest::newRow("zero") << 0.0 << "$ 0.00";
        QTest::newRow("negative") << -5.0 << "-$ 5.00";
        QTest::newRow("negative thousands") << -1234567.891 << "-$ 1,234,567.89";
        QTest::newRow("below one") << 0.5 << "$ 0.50";
        QTest::newRow("three digits, no separator") << 999.994 << "$ 999.99";
        // Rounding has to come before grouping: 999.995 becomes 1000.00, which gains a fourth
        // digit and so a comma that 999.994 does not need.
        QTest::newRow("rounds up into a new group") << 999.995 << "$ 1,000.00";
        QTest::newRow("half away from zero") << 2.675 << "$ 2.68";
        QTest::newRow("negative half away from zero") << -2.675 << "-$ 2.68";
        // 1.005 times 100 is 100.49999999999999 in a double and goes down to 100 cents, while
        // 2.675 times 100 comes out as 267.5 and goes up to 268.
        QTest::newRow("just below a half") << 1.005 << "$ 1.00";
        QTest::newRow("order total of 4 places") << 31.1362 << "$ 31.14";
        QTest::newRow("tax total of 3 places") << 5.775 << "$ 5.78";
        QTest::newRow("millions") << 1000000.0 << "$ 1,000,000.00";
        // The sign follows the rounded amount: -0.001 rounds to no cents and loses its minus,
        // while -0.005 reaches one cent and keeps it.
        QTest::newRow("tiny negative shows as zero") << -0.001 << "$ 0.00";
        QTest::newRow("negative zero") << -0.0 << "$ 0.00";
        QTest::newRow("smallest negative cent") << -0.005 << "-$ 0.01";
        // In cents this is 1e19, more than a signed 64-bit integer holds (about 9.22e18).
        QTest::newRow("large") << 1e17 << "$ 100,000,000,000,000,000.00";
    }
    void money() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FormatCurrency::format(value), text);
    }

    void percentages_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("rate") << 12.0 << "% 12.00";
        QTest::newRow("fraction") << 2.5 << "% 2.50";
        QTest::newRow("negative") << -15.0 << "-% 15.00";
        QTest::newRow("hundred") << 100.0 << "% 100.00";
    }
    void percentages() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FormatCurrency::format(value, QStringLiteral("% ")), text);
    }

    // A tax's name with its value, the same way wherever it is shown.
    void taxLabels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("perUnit");
        QTest::addColumn<QString>("label");
        QTest::newRow("rate") << "IVA" << 15.0 << false << "IVA - % 15.00";
        QTest::newRow("zero rate") << "IVA" << 0.0 << false << "IVA - % 0.00";
        QTest::newRow("amount") << "ICE" << 0.5 << true << "ICE - $ 0.50";
        QTest::newRow("thousands") << "IRBP" << 1234.5 << true << "IRBP - $ 1,234.50";
    }
    void taxLabels() {
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(bool, perUnit);
        QFETCH(QString, label);
        // useValue picks the form: false gives a percentage, true an amount of money.
        const TaxModel tax{.type = {.name = name}, .value = value, .useValue = perUnit};
        QCOMPARE(TaxLabel::formatted(tax), label);
    }

    void notFiniteValues() {
        const double inf = std::numeric_limits<double>::infinity();
        QCOMPARE(FormatCurrency::format(std::nan("")), QStringLiteral("$ NaN"));
        QCOMPARE(FormatCurrency::format(inf), QStringLiteral("$ ∞"));
        // The minus stays before the prefix for infinity too, as it does for finite amounts.
        QCOMPARE(FormatCurrency::format(-inf), QStringLiteral("-$ ∞"));
    }
};

QTEST_GUILESS_MAIN(TestFormatCurrency)
#include "tst_format_currency.moc"
