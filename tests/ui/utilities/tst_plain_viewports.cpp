/*
 * Draws each kind of scroll area twice in the same page, first as the theme leaves it and then
 * with the styled-background attribute forced on its viewport, and requires identical pixels. Each
 * row pairs a theme with a factory, so the widget is built after that theme's sheet is in place.
 * The rows cover both themes and an area with a transparent ground of its own.
 */
#include "ui/shared/themes/app_theme.h"
#include "ui/shared/themes/dark_theme.h"
#include "ui/shared/themes/light_theme.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

namespace {
using Make = std::function<QAbstractScrollArea *()>;

QImage drawn(QWidget &widget) {
    // One format without alpha for both pictures, so that the comparison is of visible colours
    // alone.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

// A scroll area's viewport is shown without the style's background mark (Qt
// keeps a cache entry for each marked viewport it paints, never removed), and
// the area looks the same as with the mark.
class TestPlainViewports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    // The sheet belongs to the whole application. This runs after each row, also a failed one, so
    // no theme leaks into the next.
    void cleanup() { qApp->setStyleSheet(QString()); }

    void viewportsLookTheSameUnmarked_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<Make>("make");
        // Factories, not widgets: the data function runs before the first row, when no theme is
        // applied yet.
        const Make table = [] {
            auto *view = new QTableView;
            auto *model = new QStandardItemModel(2, 2, view);
            model->setItem(0, 0, new QStandardItem(QStringLiteral("Pan")));
            view->setModel(model);
            return view;
        };
        const Make area = [] {
            auto *scroll = new QScrollArea;
            auto *inside = new QWidget;
            inside->setMinimumSize(80, 60);
            scroll->setWidget(inside);
            return scroll;
        };
        const Make seeThrough = [] {
            auto *scroll = new QScrollArea;
            scroll->setStyleSheet(AppTheme::scrollAreaGround(QStringLiteral("transparent")));
            return scroll;
        };
        const Make text = [] { return new QPlainTextEdit(QStringLiteral("Mesa 4")); };
        for (const char *theme : {"light_theme", "dark_theme"}) {
            QTest::addRow("%s, table", theme) << theme << table;
            QTest::addRow("%s, scroll area", theme) << theme << area;
            QTest::addRow("%s, see-through scroll area", theme) << theme << seeThrough;
            QTest::addRow("%s, text", theme) << theme << text;
        }
    }
    void viewportsLookTheSameUnmarked() {
        QFETCH(QString, theme);
        QFETCH(Make, make);
        (theme == LightTheme::id ? LightTheme().theme : DarkTheme().theme).apply();
        QWidget page;
        page.resize(320, 240);
        std::unique_ptr<QAbstractScrollArea> shown(make());
        // The page becomes the parent, yet the pointer still owns the area. Declared after the
        // page, it is destroyed first and takes itself off the page's children, so nothing is
        // deleted twice.
        shown->setParent(&page);
        shown->setGeometry(10, 10, 300, 220);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QWidget *viewport = shown->viewport();
        QVERIFY(viewport->isVisible());
        // Checked once the window is exposed, as styling a widget for display can set the
        // attribute.
        QVERIFY(!viewport->testAttribute(Qt::WA_StyledBackground));
        const QImage unmarked = drawn(page);

        viewport->setAttribute(Qt::WA_StyledBackground, true);
        QCOMPARE(drawn(page), unmarked);
    }
};

QTEST_MAIN(TestPlainViewports)
#include "tst_plain_viewports.moc"
