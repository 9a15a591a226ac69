/*
 * Builds small shared widgets with no server or signed-in user behind them and checks what can be
 * observed from outside: pixels, geometry, visibility, focus and the texts they report. Tinted
 * icons are compared through their pixmap keys, the scaffold is tried at several window widths and
 * inside a router, and the form field, status cell and focus wrapper stand alone. Slots ending in
 * `_data` supply the rows for the slot of the same name, which Qt Test runs once per row. The
 * language is loaded once, before the first widget exists.
 */
#include "ui/shared/forms/column_form_text_field.h"
#include "ui/shared/forms/dismiss_keyboard.h"
#include "ui/shared/layout/custom_scaffold_simple.h"
#include "ui/shared/tables/custom_datacell_with_status.h"

#include "platform/localization/localization.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/svg_pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The key doubles as the text of the body label. The result has no parent, so the caller must hand
// it to a layout or a smart pointer. Red and 30 differ from what the tests expect without the
// style, so an applied style can be told apart.
CustomScaffoldSimple *scaffold(const QString &key, QColor iconColor = Qt::red) {
    return new CustomScaffoldSimple(key, new QLabel(key), std::nullopt, Qt::white,
                                    CustomScaffoldSimple::IconStyle{iconColor, 30});
}
} // namespace

class TestSmallViewParts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }

    // Pages are built at every visit: the same icon must come back as the same
    // pixmap, or what Qt caches under each pixmap's key grows with every page.
    void aTintedIconIsDrawnOncePerLook_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("same");
        const QString close = QStringLiteral(":/assets/icons/close.svg");
        // The test draws close.svg in red at 20 as its reference. This row repeats that look, and
        // the others change one part each: colour, size or picture.
        QTest::newRow("the same look") << close << QColor(Qt::red) << 20 << true;
        QTest::newRow("another colour") << close << QColor(Qt::blue) << 20 << false;
        QTest::newRow("another size") << close << QColor(Qt::red) << 24 << false;
        QTest::newRow("another picture")
            << QStringLiteral(":/assets/icons/error.svg") << QColor(Qt::red) << 20 << false;
    }

    void aTintedIconIsDrawnOncePerLook() {
        QFETCH(QString, path);
        QFETCH(QColor, color);
        QFETCH(int, size);
        QFETCH(bool, same);
        const QPixmap first =
            SvgPictures::tinted(QStringLiteral(":/assets/icons/close.svg"), Qt::red, 20);
        const QPixmap again = SvgPictures::tinted(path, color, size);
        // A null pixmap has the key 0, so two failed drawings would compare as the same look. Both
        // must be ruled out before the keys are compared.
        QVERIFY(!first.isNull());
        QVERIFY(!again.isNull());
        // Copies of a QPixmap share one key until one of them is modified, so equal keys mean the
        // earlier drawing was handed back.
        QCOMPARE(again.cacheKey() == first.cacheKey(), same);
        // The logical size is compared because the pixel size grows with the screen's scale: at a
        // ratio of 2, an icon of 20 holds 40 by 40 pixels.
        QCOMPARE(again.deviceIndependentSize().toSize(), QSize(size, size));
        // Drawn in its colour, not a cached one of another look.
        const QImage image = again.toImage();
        // Smoothed edges blend the colour with transparency, so one fully opaque pixel of the
        // exact colour is enough, and both loops stop at the first.
        bool tinted = false;
        for (int y = 0; y < image.height() && !tinted; ++y) {
            for (int x = 0; x < image.width() && !tinted; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // `rgb()` leaves out the transparency, hence the separate test of alpha.
                tinted = pixel.alpha() == 255 && pixel.rgb() == color.rgb();
            }
        }
        QVERIFY(tinted);
        // A copy painted on by its user leaves the shared one as it was.
        QPixmap changed = SvgPictures::tinted(path, color, size);
        // Filling detaches this copy from the shared pixels. `image` was taken before, so the next
        // request must still match it.
        changed.fill(Qt::green);
        QCOMPARE(SvgPictures::tinted(path, color, size).toImage(), image);
    }

    void scaffoldAppliesTheIconStyleOnMobileAndTabletOnly_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("applied");
        // The widths do not split at a single limit: the style is expected at 500 and 800 but not
        // at 650, which lies between them.
        QTest::newRow("mobile") << 500 << true;
        QTest::newRow("small tablet") << 650 << false;
        QTest::newRow("tablet") << 800 << true;
        QTest::newRow("desktop") << 1200 << false;
    }

    void scaffoldAppliesTheIconStyleOnMobileAndTabletOnly() {
        QFETCH(int, windowWidth);
        QFETCH(bool, applied);
        QWidget window;
        window.resize(windowWidth, 700);
        auto *frame = scaffold(QStringLiteral("login"));
        auto *layout = new QVBoxLayout(&window);
        // Adding the frame to the window's layout makes the window its parent, which deletes it at
        // the end of the row.
        layout->addWidget(frame);
        window.show();
        QCOMPARE(frame->objectName(), QStringLiteral("login"));
        QCOMPARE(frame->activeIconStyle().color == QColor(Qt::red), applied);
        QCOMPARE(frame->backButton()->iconSize(), applied ? QSize(30, 30) : QSize(24, 24));
    }

    void scaffoldShowsBackOnlyAboveAnotherPage() {
        QWidget window;
        window.resize(500, 700);
        std::vector<Route> routes = {
            Route::page("/login",
                        [](const RouterState &) {
                            // Naming the return type turns the bare pointer into an owned QWidget,
                            // the type the route's builder gives back.
                            return std::unique_ptr<QWidget>(scaffold(QStringLiteral("login")));
                        }),
            Route::page("/register",
                        [](const RouterState &) {
                            return std::unique_ptr<QWidget>(scaffold(QStringLiteral("register")));
                        }),
        };
        auto *router = new Router(
            std::move(routes), [](const RouterState &, QWidget *) { return std::nullopt; },
            [](const RouterState &) { return std::make_unique<QLabel>(); }, &window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(router);
        window.show();
        router->go(QStringLiteral("/login"));
        auto *login = qobject_cast<CustomScaffoldSimple *>(router->currentPage());
        QVERIFY(login);
        // `isVisible()` is also false inside a hidden window. With the window already shown, a
        // false here can speak for the button itself.
        QVERIFY(!login->backButton()->isVisible());

        // `push` puts the second page above the first, which gives the back button a page to
        // return to.
        router->push(QStringLiteral("/register"));
        auto *registration = qobject_cast<CustomScaffoldSimple *>(router->currentPage());
        QVERIFY(registration);
        QTRY_VERIFY(registration->backButton()->isVisible());
        QTest::mouseClick(registration->backButton(), Qt::LeftButton);
        QCOMPARE(router->location(), QStringLiteral("/login"));
    }

    void scaffoldTopBarIsTransparentWithoutAColour() {
        auto *body = new QLabel(QStringLiteral("body"));
        CustomScaffoldSimple frame(QStringLiteral("k"), body, std::nullopt,
                                   QColor(0x12, 0x34, 0x56), {});
        frame.resize(800, 600);
        // `grab()` renders a widget that was never shown. The point (400, 5) lies halfway across
        // the 800 wide frame and near its top edge, inside the bar.
        const QImage image = frame.grab().toImage();
        // The page's background shows through the bar.
        QCOMPARE(image.pixelColor(400, 5), QColor(0x12, 0x34, 0x56));
        // The page is white here, so blue at the same point can come only from the bar.
        CustomScaffoldSimple coloured(QStringLiteral("k"), new QLabel, QColor(Qt::blue), Qt::white,
                                      {});
        coloured.resize(800, 600);
        QCOMPARE(coloured.grab().toImage().pixelColor(400, 5), QColor(Qt::blue));
        QCOMPARE(frame.body(), body);
    }

    void formFieldPutsItsLabelAboveTheField() {
        auto *edit = new QLineEdit;
        ColumnFormTextField field(QStringLiteral("Name"), edit);
        field.resize(300, field.sizeHint().height());
        field.show();
        QCOMPARE(field.label()->text(), QStringLiteral("Name"));
        // Plain text keeps markup in a label from being interpreted.
        QCOMPARE(field.label()->textFormat(), Qt::PlainText);
        QCOMPARE(field.field(), edit);
        QCOMPARE(field.label()->x(), 10);
        QCOMPARE(field.label()->y(), 10);
        QCOMPARE(field.label()->contentsMargins(), QMargins(11, 0, 0, 2));
        // `QRect::bottom()` is the last row inside the rectangle. A label at y 10 that is 20 high
        // ends at 29, so the field must start at 30, with no gap.
        QCOMPARE(edit->y(), field.label()->geometry().bottom() + 1);
        QCOMPARE(field.height(), field.sizeHint().height()); // no more than it needs
    }

    void statusCellShowsItsDotAndCutsItsText() {
        const QString longName = QStringLiteral("Distribuidora de Alimentos del Pacífico S.A.");
        CustomDatacellWithStatus cell(QStringLiteral("Authorized"), longName, Qt::green);
        cell.resize(cell.sizeHint());
        // A visible widget handles a resize at once, while a hidden one may put it off until
        // shown. The narrowing below depends on this, as the shown text is read straight after it.
        cell.show();
        QCOMPARE(cell.dot()->toolTip(), QStringLiteral("Authorized"));
        QCOMPARE(cell.shownText(), longName);
        QCOMPARE(cell.dot()->iconSize(), QSize(8, 8));
        const QImage dot = cell.dot()->grab().toImage();
        QCOMPARE(dot.pixelColor(dot.width() / 2, dot.height() / 2), QColor(Qt::green));

        cell.resize(120, cell.height());
        // U+2026 is the single ellipsis character. Only the shown text is cut; `text()` still
        // returns the whole name.
        QVERIFY(cell.shownText().endsWith(QChar(0x2026)));
        QVERIFY(cell.shownText().size() < longName.size());
        QCOMPARE(cell.text(), longName);
        QTest::mouseClick(cell.dot(), Qt::LeftButton); // does nothing
        QCOMPARE(cell.text(), longName);
    }

    void clickOutsideAFieldTakesItsFocus() {
        auto *content = new QWidget;
        auto *edit = new QLineEdit(content);
        auto *label = new QLabel(QStringLiteral("nothing to do here"), content);
        auto *button = new QPushButton(QStringLiteral("Save"), content);
        auto *layout = new QVBoxLayout(content);
        layout->addWidget(edit);
        layout->addWidget(label);
        layout->addWidget(button);
        DismissKeyboard wrapper(content);
        wrapper.resize(400, 300);
        wrapper.show();
        // A widget has keyboard focus only while its window is active, so the focus checks would
        // fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&wrapper));

        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // The label takes no focus itself, so a click that merely moved focus to its target would
        // leave the field focused.
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(!edit->hasFocus());

        // The first half took the focus away, so it is given back before the opposite case is
        // tried.
        edit->setFocus();
        QTest::mouseClick(edit, Qt::LeftButton); // the field handles its own click
        QVERIFY(edit->hasFocus());
        QCOMPARE(wrapper.child(), content);
    }
};

// The generated file included below must come after the class, because Q_OBJECT is used in a
// source file rather than a header.
QTEST_MAIN(TestSmallViewParts)
#include "tst_small_view_parts.moc"
