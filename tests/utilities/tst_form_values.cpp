#include "utilities/general/form_values.h"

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
        QTest::newRow("decimal comma") << "10,5" << std::optional<double>();
    }
    void decimals() {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, expected);
        QCOMPARE(FormValues::decimal(text), expected);
    }

    void days_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QDateTime>>("expected");
        QTest::newRow("day") << "01/02/1990"
                             << std::optional<QDateTime>(QDateTime(QDate(1990, 2, 1), QTime(0, 0)));
        QTest::newRow("empty") << "" << std::optional<QDateTime>();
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

    void emptyTextIsNull() {
        QCOMPARE(FormValues::textOrNull(QString()), std::optional<QString>());
        QCOMPARE(FormValues::textOrNull(QStringLiteral(" ")), std::optional<QString>(" "));
    }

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
        QCOMPARE(FormValues::fileUploadText(QByteArray("\x00\x01\x02\xff", 4), fileName), expected);
    }
};

QTEST_GUILESS_MAIN(TestFormValues)
#include "tst_form_values.moc"
