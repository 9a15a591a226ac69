/*
 * Checks the conversions between what a form holds as text and typed values: decimals, days,
 * optional text and file contents. Qt Test runs a slot once for each row of the table built by the
 * slot with the same name plus "_data", and QFETCH reads the row's columns by name, so column
 * names and types must match on both sides. An empty optional stands for "no value", and the
 * formatting tests expect it to become empty text.
 */
#include "platform/text/form_values.h"

#include <QTest>

class TestFormValues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decimals_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("expected");
        QTest::newRow("whole") << "5" << std::optional<double>(5.0);
        QTest::newRow("fraction") << "12.5" << std::optional<double>(12.5);
        QTest::newRow("padded") << " 3 " << std::optional<double>(3.0);
        QTest::newRow("empty") << "" << std::optional<double>();
        QTest::newRow("words") << "diez" << std::optional<double>();
        // A single comma reads as the decimal point, so "10,5" is 10.5. With a point or a second
        // comma also present the text is refused, not read as digit grouping.
        QTest::newRow("decimal comma") << "10,5" << std::optional<double>(10.5);
        QTest::newRow("comma and point") << "1,000.5" << std::optional<double>();
        QTest::newRow("two commas") << "1,0,5" << std::optional<double>();
        QTest::newRow("negative") << "-2,5" << std::optional<double>(-2.5);
        QTest::newRow("minus inside") << "2-5" << std::optional<double>();
        QTest::newRow("exponent") << "1e3" << std::optional<double>();
        QTest::newRow("infinity") << "inf" << std::optional<double>();
        QTest::newRow("lone comma") << "," << std::optional<double>();
        QTest::newRow("trailing comma") << "5," << std::optional<double>(5.0);
    }
    void decimals() {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, expected);
        // Optionals are compared with ==, not with the fuzzy comparison QCOMPARE has for plain
        // doubles, so the rows use fractions such as 12.5 that binary holds exactly.
        QCOMPARE(FormValues::decimal(text), expected);
    }

    void days_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QDateTime>>("expected");
        QTest::newRow("day") << "01/02/1990"
                             << std::optional<QDateTime>(QDateTime(QDate(1990, 2, 1), QTime(0, 0)));
        QTest::newRow("empty") << "" << std::optional<QDateTime>();
        // Fits the day/month/year pattern but not the calendar; it must give no value, not roll
        // over into March.
        QTest::newRow("no such day") << "31/02/1990" << std::optional<QDateTime>();
        QTest::newRow("other form") << "1990-02-01" << std::optional<QDateTime>();
    }
    void days() {
        QFETCH(QString, text);
        QFETCH(std::optional<QDateTime>, expected);
        QCOMPARE(FormValues::dayMonthYear(text), expected);
        if (expected)
            QCOMPARE(expected->timeSpec(), Qt::LocalTime);
    }

    void daysAsText_data() {
        QTest::addColumn<std::optional<QDateTime>>("day");
        QTest::addColumn<QString>("expected");
        QTest::newRow("local midnight")
            << std::optional<QDateTime>(QDateTime(QDate(1990, 2, 1), QTime(0, 0))) << "01/02/1990";
        // A server's UTC midnight is that day, wherever the workstation is.
        QTest::newRow("utc midnight")
            << std::optional<QDateTime>(QDateTime(QDate(1985, 12, 31), QTime(0, 0), Qt::UTC))
            << "31/12/1985";
        QTest::newRow("none") << std::optional<QDateTime>() << "";
    }
    void daysAsText() {
        QFETCH(std::optional<QDateTime>, day);
        QFETCH(QString, expected);
        QCOMPARE(FormValues::dayMonthYearText(day), expected);
        // Reading the text back must give the same calendar day. Only dates are compared, because
        // the text carries no time zone: the UTC row comes back as local midnight, which can be
        // another instant.
        if (day)
            QCOMPARE(FormValues::dayMonthYear(expected)->date(), day->date());
    }

    // The short numeric day of a language: no leading zeros, the day first in
    // Spanish, the month first in English.
    void numericDaysFollowTheLanguage_data() {
        QTest::addColumn<std::optional<QDateTime>>("day");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        // Day and month are different single digits, so both a swapped order and a leading zero
        // would show in the result.
        const std::optional<QDateTime> march7(QDateTime(QDate(1990, 3, 7), QTime(0, 0)));
        QTest::newRow("english") << march7 << "en"
                                 << "3/7/1990";
        QTest::newRow("spanish") << march7 << "es"
                                 << "7/3/1990";
        // Converting to local time first would give 30/12/1985 on a workstation west of UTC.
        QTest::newRow("utc midnight, spanish")
            << std::optional<QDateTime>(QDateTime(QDate(1985, 12, 31), QTime(0, 0), Qt::UTC))
            << "es"
            << "31/12/1985";
        QTest::newRow("none") << std::optional<QDateTime>() << "es"
                              << "";
    }
    void numericDaysFollowTheLanguage() {
        QFETCH(std::optional<QDateTime>, day);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(FormValues::numericDateText(day, language), expected);
    }

    void plainDecimals_data() {
        QTest::addColumn<std::optional<double>>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << std::optional<double>(10) << "10";
        QTest::newRow("zero") << std::optional<double>(0) << "0";
        // Negative zero equals zero but keeps its sign when formatted by QString::number(), so the
        // sign has to be dropped.
        QTest::newRow("negative zero") << std::optional<double>(-0.0) << "0";
        QTest::newRow("negative") << std::optional<double>(-2.5) << "-2.5";
        QTest::newRow("fraction") << std::optional<double>(12.5) << "12.5";
        QTest::newRow("below one keeps its zero") << std::optional<double>(0.43) << "0.43";
        // The sum is stored as 0.30000000000000004; the text must round that tail away.
        QTest::newRow("a sum's noise") << std::optional<double>(0.1 + 0.2) << "0.3";
        QTest::newRow("a quantity stepped up") << std::optional<double>(0.7 + 1 + 1) << "2.7";
        QTest::newRow("three places") << std::optional<double>(0.125) << "0.125";
        QTest::newRow("small rate") << std::optional<double>(0.0035) << "0.0035";
        // Rounding may not be so coarse that it loses the seventh decimal place, and general
        // number formatting would switch to an exponent here.
        QTest::newRow("seven places, no exponent")
            << std::optional<double>(0.0000001) << "0.0000001";
        // Beyond the range of a 64-bit integer (about 9.2e18), so whole numbers can't be formatted
        // by way of one.
        QTest::newRow("large, no exponent")
            << std::optional<double>(1e21) << "1000000000000000000000";
        QTest::newRow("none") << std::optional<double>() << "";
    }
    void plainDecimals() {
        QFETCH(std::optional<double>, value);
        QFETCH(QString, expected);
        QCOMPARE(FormValues::plainDecimal(value), expected);
    }

    void emptyTextIsNull() {
        QCOMPARE(FormValues::textOrNull(QString()), std::optional<QString>());
        // Only text of no length becomes null; a blank is kept as it is, without trimming.
        QCOMPARE(FormValues::textOrNull(QStringLiteral(" ")), std::optional<QString>(" "));
    }

    // The expected form is the content in base64, a space, then the file name's extension without
    // its dot.
    void filesAsUploadText_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("picture") << "logo.png"
                                 << "AAEC/w== png";
        QTest::newRow("last dot counts") << "firma.digital.p12"
                                         << "AAEC/w== p12";
        QTest::newRow("capitals kept") << "Factura.HTML"
                                       << "AAEC/w== HTML";
    }
    void filesAsUploadText() {
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        // The length is passed because the first byte is zero and would otherwise end the array at
        // once. Three bytes give "AAEC" and the last gives "/w==", which covers padding and the
        // standard alphabet's slash.
        QCOMPARE(FormValues::fileUploadText(QByteArray("\x00\x01\x02\xff", 4), fileName), expected);
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFormValues)
#include "tst_form_values.moc"
