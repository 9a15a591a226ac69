/*
 * Tests the page header's clock: its date and time texts, the contrast they are drawn with, its
 * ticking, and the angles and painting of the hands. Time comes from a replaceable source in the
 * global Clock, and language from Localization. Both are shared by the whole process, so each test
 * sets what it needs before building a header clock, and cleanup() puts them back.
 */
#include "platform/localization/localization.h"
#include "platform/text/form_values.h"
#include "platform/time/clock.h"
#include "ui/shared/header/clock.h"
#include "ui/shared/header/clock_painter.h"
#include "ui/shared/themes/app_theme.h"
#include "ui/shared/themes/light_theme.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {
// The contrast ratio of two opaque colours, as the accessibility guidelines define it.
double contrast(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &color) {
        // Undoes the sRGB gamma so that the channels can be weighted and added as light.
        const auto channel = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
               0.0722 * channel(color.blueF());
    };
    const double x = luminance(a);
    const double y = luminance(b);
    // The lighter colour goes on top, so the order of arguments doesn't matter. White on black
    // gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}
} // namespace

class TestHeaderClock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function and data row, also after a failed one, so no fixed time or
    // language leaks into the next.
    void cleanup() {
        Clock::setSource({});
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void dateFormats_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        // The forms' day/month/year in both languages: header and fields agree.
        QTest::newRow("English") << "en" << QDate(2026, 3, 7) << "07/03/2026";
        QTest::newRow("Spanish") << "es" << QDate(2026, 3, 7) << "07/03/2026";
        QTest::newRow("two-digit parts") << "en" << QDate(2026, 12, 14) << "14/12/2026";
        QTest::newRow("the whole year") << "es" << QDate(2005, 1, 2) << "02/01/2005";
    }
    void dateFormats() {
        QFETCH(QString, language);
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        Localization::instance().init(nullptr, language);
        Clock::setSource([date] { return QDateTime(date, QTime(9, 0)); });
        // The widget is never shown: its text is already filled in when it is constructed.
        QCOMPARE(page_header::Clock().dateText(), i18n("Date:") + u' ' + expected);
        // A QDateTime made from a valid date and a null time starts at midnight, so only the date
        // counts in this comparison.
        QCOMPARE(page_header::Clock::formatDate(date),
                 FormValues::dayMonthYearText(QDateTime(date, QTime())));
    }

    void shownTextsInBothLanguages() {
        Clock::setSource([] { return QDateTime(QDate(2026, 12, 14), QTime(9, 5, 3)); });
        Localization::instance().init(nullptr, QStringLiteral("en"));
        page_header::Clock english;
        QCOMPARE(english.dateText(), i18n("Date:") + QStringLiteral(" 14/12/2026"));
        QCOMPARE(english.timeText(), QStringLiteral("09:05:03"));
        Localization::instance().init(nullptr, QStringLiteral("es"));
        // A second clock is built after the language change, as the texts are made in the language
        // current at that point.
        page_header::Clock spanish;
        QCOMPARE(spanish.dateText(), QStringLiteral("Fecha: 14/12/2026"));
        Clock::setSource([] { return QDateTime(QDate(2026, 12, 14), QTime(21, 0, 0)); });
        QCOMPARE(page_header::Clock().timeText(), QStringLiteral("21:00:00"));
    }

    // The date and time on the primary colour are drawn in strokes that reach
    // their colour: most of their ink meets the ratio, not a few pixels.
    void textIsDrawnReadable() {
        qApp->setStyleSheet(LightTheme().theme.styleSheet);
        page_header::Clock clock;
        clock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clock));
        const QImage image = clock.grab().toImage();
        // Label geometry is in logical pixels and the grab in device pixels: at a scale of 2, a
        // label at x = 10 starts at image column 20.
        const qreal scale = image.devicePixelRatio();
        int ink = 0;
        int readable = 0;
        for (const QLabel *label : clock.findChildren<QLabel *>()) {
            const QRect area = label->geometry();
            // QRect::bottom() is the last row inside, hence the + 1 to cover all of it.
            for (int y = int(area.top() * scale); y < int((area.bottom() + 1) * scale); ++y) {
                for (int x = int(area.left() * scale); x < int((area.right() + 1) * scale); ++x) {
                    const double ratio = contrast(image.pixelColor(x, y), AppTheme::primary);
                    // Above 1.5 a pixel counts as ink rather than background or the faintest edge
                    // smoothing; 4.5 is the guidelines' minimum for normal text.
                    ink += ratio > 1.5 ? 1 : 0;
                    readable += ratio >= 4.5 ? 1 : 0;
                }
            }
        }
        // Reset before the checks, because a failing QVERIFY returns at once and would leave the
        // style sheet on for later tests.
        qApp->setStyleSheet(QString());
        // Without this, a blank clock would pass the next check with 0 of 0.
        QVERIFY(ink > 100);
        QVERIFY2(readable * 2 >= ink,
                 qPrintable(QStringLiteral("%1 of %2").arg(readable).arg(ink)));
    }

    void ticksEverySecondOnceShown() {
        QDateTime now(QDate(2026, 1, 31), QTime(23, 59, 59));
        // Captured by reference, so moving now forward moves the clock's time as well. The source
        // must not be used once this function has returned; cleanup() drops it.
        Clock::setSource([&now] { return now; });
        page_header::Clock clock;
        now = now.addSecs(1);
        QCOMPARE(page_header::Clock::tickInterval, std::chrono::milliseconds(1000));
        // The wait uses the scaled interval, the real length of a tick under the time scale in
        // force. Three of them would be enough for a running timer to show itself.
        const qint64 tick = ::Clock::scaled(page_header::Clock::tickInterval).count();
        QTest::qWait(3 * tick);
        QCOMPARE(clock.timeText(), QStringLiteral("23:59:59")); // not shown: no timer
        clock.show();
        QTRY_COMPARE(clock.timeText(), QStringLiteral("00:00:00"));
        // One second past the end of January changes the date too, so a tick has to refresh both
        // texts.
        QCOMPARE(clock.dateText(), i18n("Date:") + QStringLiteral(" 01/02/2026"));
    }

    void handAngles_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<qreal>("hour");
        QTest::addColumn<qreal>("minute");
        QTest::addColumn<qreal>("second");
        // Hour: 14 x 30 + 30 x 0.5 = 435, not wrapped at 360 and without a share for the seconds.
        // Minute: 30 x 6 = 180, and second: 15 x 6 = 90. Angles run clockwise from twelve.
        QTest::newRow("14:30:15") << QTime(14, 30, 15) << 435.0 << 180.0 << 90.0;
        QTest::newRow("midnight") << QTime(0, 0, 0) << 0.0 << 0.0 << 0.0;
        QTest::newRow("03:00:45") << QTime(3, 0, 45) << 90.0 << 0.0 << 270.0;
    }
    void handAngles() {
        QFETCH(QTime, time);
        QFETCH(qreal, hour);
        QFETCH(qreal, minute);
        QFETCH(qreal, second);
        QCOMPARE(ClockPainter::hourAngle(time), hour);
        QCOMPARE(ClockPainter::minuteAngle(time), minute);
        QCOMPARE(ClockPainter::secondAngle(time), second);
    }

    // At 03:00:45 the hour hand points right and the second hand left.
    void handsAreDrawnWhereTheyPoint() {
        QImage image(200, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        ClockPainter(Qt::blue, QTime(3, 0, 45)).paint(&painter, QSizeF(200, 200));
        // Ends the painting before the image is read.
        painter.end();
        // Antialiased lines: a pixel on a hand is nearer its colour than white.
        auto inked = [&image](int x, int y, const QColor &ink) {
            const QColor c = image.pixelColor(x, y);
            auto distance = [](const QColor &a, const QColor &b) {
                return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                       std::abs(a.blue() - b.blue());
            };
            return distance(c, ink) < distance(c, Qt::white);
        };
        // Points are measured from the centre at (100, 100): this one lies 50 to the right, within
        // the hand's 60, while (175, 100) below lies 75 out and must be bare.
        QVERIFY(inked(150, 100, Qt::blue));                     // hour hand, 60 long
        QVERIFY(inked(100, 40, Qt::blue));                      // minute hand, 70 long
        QVERIFY(inked(20, 100, ClockPainter::secondHandColor)); // second hand, 90 long
        QVERIFY(!inked(175, 100, Qt::blue));                    // past the hour hand
        QVERIFY(!inked(100, 20, Qt::blue));                     // past the minute hand
        // The centre is painted over the hands that meet there, so its colour is exact.
        QCOMPARE(image.pixelColor(100, 100), ClockPainter::centerColor);
    }
};

QTEST_MAIN(TestHeaderClock)
#include "tst_header_clock.moc"
