/*
 * Pins down how a width or a widget maps to a device class and an orientation. Widths are tested
 * on both sides of each boundary; widgets are measured by the window that hosts them, which for a
 * dialog is the one it was opened from. The windows are resized but never shown, so the answers
 * rest on their set sizes alone.
 */
#include "ui/shared/screen/screen_utilities.h"

#include <QDialog>
#include <QTest>
#include <QWidget>

#include <limits>

class TestScreenUtilities : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void widthClasses_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("type");
        QTest::newRow("0") << 0.0 << "DeviceType.mobile";
        QTest::newRow("599") << 599.0 << "DeviceType.mobile";
        // Fractions below a boundary stay in the lower class: each class runs from its first width
        // up to, but not including, the next one's, at 600, 720 and 950.
        QTest::newRow("599.5") << 599.5 << "DeviceType.mobile";
        QTest::newRow("600") << 600.0 << "DeviceType.smallTablet";
        QTest::newRow("719") << 719.0 << "DeviceType.smallTablet";
        QTest::newRow("719.9") << 719.9 << "DeviceType.smallTablet";
        QTest::newRow("720") << 720.0 << "DeviceType.tablet";
        QTest::newRow("949") << 949.0 << "DeviceType.tablet";
        QTest::newRow("949.9") << 949.9 << "DeviceType.tablet";
        QTest::newRow("950") << 950.0 << "DeviceType.desktop";
        QTest::newRow("2560") << 2560.0 << "DeviceType.desktop";
    }
    void widthClasses() {
        QFETCH(double, width);
        QFETCH(QString, type);
        QCOMPARE(toString(ScreenUtilities::getDeviceType(width)), type);
        // Exactly one of the four tests holds.
        const int holding =
            int(ScreenUtilities::isMobile(width)) + int(ScreenUtilities::isSmallTablet(width)) +
            int(ScreenUtilities::isTablet(width)) + int(ScreenUtilities::isDesktop(width));
        QCOMPARE(holding, 1);
    }

    void unknownWidthIsNoClassButDesktop() {
        // Comparisons with NaN are false, so none of the four tests holds, while getDeviceType
        // must still answer something and gives desktop.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QVERIFY(!ScreenUtilities::isMobile(nan));
        QVERIFY(!ScreenUtilities::isSmallTablet(nan));
        QVERIFY(!ScreenUtilities::isTablet(nan));
        QVERIFY(!ScreenUtilities::isDesktop(nan));
        QVERIFY(ScreenUtilities::getDeviceType(nan) == DeviceType::desktop);
        QVERIFY(ScreenUtilities::getDeviceType(static_cast<const QWidget *>(nullptr)) ==
                DeviceType::desktop);
    }

    void classFollowsTheWindowOfTheWidget() {
        QWidget window;
        auto *child = new QWidget(&window);
        window.resize(700, 900);
        // The window's 700 lies between 600 and 720. The child was never sized; its own small
        // default width would have made it mobile.
        QVERIFY(ScreenUtilities::getDeviceType(child) == DeviceType::smallTablet);
        QVERIFY(ScreenUtilities::getDeviceOrientation(child) == DeviceOrientation::portrait);
        window.resize(1200, 800); // a view rebuilt after a resize gets the new class
        QVERIFY(ScreenUtilities::isDesktop(child));
        QCOMPARE(toString(ScreenUtilities::getDeviceOrientation(child)),
                 QStringLiteral("DeviceOrientation.landscape"));
        // A square counts as portrait: landscape needs a width greater than the height.
        window.resize(800, 800); // as wide as high
        QVERIFY(ScreenUtilities::getDeviceOrientation(child) == DeviceOrientation::portrait);
    }

    void aDialogBelongsToTheWindowItWasOpenedFrom() {
        QWidget window;
        window.resize(1200, 800);
        auto *page = new QWidget(&window);
        // Measured by itself, this 500 by 700 dialog would be mobile and portrait; content in it
        // must report the 1200 by 800 window instead.
        QDialog dialog(page);
        dialog.resize(500, 700);
        auto *content = new QWidget(&dialog);
        QCOMPARE(ScreenUtilities::hostWindow(content), &window);
        QVERIFY(ScreenUtilities::isDesktop(content));
        QVERIFY(ScreenUtilities::getDeviceOrientation(content) == DeviceOrientation::landscape);
        // The search climbs through both dialogs: content, the outer dialog, the page, then the
        // window. Declared last of these, `inner` is destroyed before the parent that would
        // otherwise delete it.
        QDialog inner(content); // a dialog opened from a dialog
        QCOMPARE(ScreenUtilities::hostWindow(&inner), &window);
        // With no parent to climb to, a dialog is its own host.
        QDialog alone;
        QCOMPARE(ScreenUtilities::hostWindow(&alone), &alone);
    }
};

QTEST_MAIN(TestScreenUtilities)
#include "tst_screen_utilities.moc"
