#include "platform/preferences/preferences.h"
#include "ui/utilities/themes/dark_theme.h"
#include "ui/utilities/themes/light_theme.h"
#include "ui/utilities/themes/theme_controller.h"

#include <QApplication>
#include <QCheckBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

namespace {
int pixelsOf(const QImage &image, const QColor &color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb())
                ++count;
        }
    }
    return count;
}
} // namespace

class TestThemes : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _dir;
    int _files = 0;
    std::unique_ptr<Preferences> preferences() {
        return std::make_unique<Preferences>(std::make_unique<QSettings>(
            _dir.filePath(QStringLiteral("p%1.ini").arg(++_files)), QSettings::IniFormat));
    }

private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void startTheme_data() {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first start, light system") << "" << false << "light_theme";
        QTest::newRow("first start, dark system") << "" << true << "dark_theme";
        QTest::newRow("saved light beats dark system") << "light_theme" << true << "light_theme";
        QTest::newRow("saved dark beats light system") << "dark_theme" << false << "dark_theme";
        QTest::newRow("unknown saved value") << "blue_theme" << true << "dark_theme";
    }
    void startTheme() {
        QFETCH(QString, saved);
        QFETCH(bool, systemDark);
        QFETCH(QString, expected);
        auto prefs = preferences();
        if (!saved.isEmpty())
            prefs->setTheme(saved);
        ThemeController controller(prefs.get(), systemDark);
        QCOMPARE(controller.current().id, expected);
        QCOMPARE(controller.themes().size(), 2);
        QCOMPARE(controller.themes().at(0).id, QStringLiteral("light_theme"));
    }

    void choiceIsSavedAndAnnounced() {
        auto prefs = preferences();
        ThemeController controller(prefs.get(), false);
        QSignalSpy changed(&controller, &ThemeController::themeChanged);
        controller.setTheme(QStringLiteral("dark_theme"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(prefs->theme(), QStringLiteral("dark_theme"));
        controller.setTheme(QStringLiteral("sepia"));
        QCOMPARE(controller.current().id, QStringLiteral("dark_theme"));
        QCOMPARE(ThemeController(prefs.get(), false).current().id, QStringLiteral("dark_theme"));
    }

    void themesShareAccentAndTextSize() {
        const AppTheme light = LightTheme().theme;
        const AppTheme dark = DarkTheme().theme;
        QCOMPARE(light.palette.color(QPalette::Highlight), QColor(0x69, 0xB1, 0xF5));
        QCOMPARE(dark.palette.color(QPalette::Highlight), QColor(0x69, 0xB1, 0xF5));
        QVERIFY(light.styleSheet.contains(QStringLiteral("font-size: 14px")));
        QVERIFY(dark.styleSheet.contains(QStringLiteral("font-size: 14px")));
        QCOMPARE(light.palette.color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(dark.palette.color(QPalette::Window), QColor(0x1D, 0x1D, 0x1D));
        QVERIFY(ThemeController::isDarkPalette(dark.palette));
        QVERIFY(!ThemeController::isDarkPalette(light.palette));
    }

    void disabledSelectedCheckBoxIsNotAccented_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light_theme";
        QTest::newRow("dark") << "dark_theme";
    }
    void disabledSelectedCheckBoxIsNotAccented() {
        QFETCH(QString, theme);
        const AppTheme applied = theme == LightTheme::id ? LightTheme().theme : DarkTheme().theme;
        qApp->setPalette(applied.palette);
        qApp->setStyleSheet(applied.styleSheet);
        QCheckBox box;
        box.setChecked(true);
        box.resize(40, 30);
        const QColor accent(0x69, 0xB1, 0xF5);
        QVERIFY(pixelsOf(box.grab().toImage(), accent) > 20);
        box.setEnabled(false);
        QCOMPARE(pixelsOf(box.grab().toImage(), accent), 0);
        qApp->setStyleSheet(QString());
    }
};

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
