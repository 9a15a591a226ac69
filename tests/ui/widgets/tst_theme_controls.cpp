/*
 * Runs real widgets under the light theme and sends them the events a user would cause. One test
 * turns the wheel over a control inside a scroll area and expects the form to move, not the value;
 * one opens a drop-down and measures each row against the list's viewport; one opens a line edit's
 * context menu in two languages. The theme and the language are state of the whole process:
 * initTestCase() sets both before the first test, and the menu test puts English back after
 * changing it.
 */
#include "platform/localization/localization.h"
#include "ui/shared/themes/light_theme.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>

namespace {
using MakeControl = std::function<QWidget *()>;

// What a control holds, as text, to tell whether the wheel changed it.
QString valueOf(QWidget *control) {
    // The spin box branch also covers QDateEdit and QDoubleSpinBox, which both derive from
    // QAbstractSpinBox. Another kind of widget yields a null text, which would compare equal
    // before and after whatever the wheel did.
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
        return spin->text();
    return {};
}

// A turn of the mouse wheel over `widget`, downwards.
void wheelDown(QWidget *widget) {
    const QPointF at = QRectF(widget->rect()).center();
    // The angle is in eighths of a degree, so -120 is 15 degrees, one notch of a common wheel. The
    // pixel delta stays null, as with a mouse that reports notches.
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivered before the call returns, so the caller can compare values straight away. A wheel
    // event the control ignores goes on to its parents, which is how it reaches the scroll area.
    QApplication::sendEvent(widget, &wheel);
}
} // namespace

// Lets the factories travel through the data table: addColumn() and QFETCH need a metatype for the
// type. Rows hold factories, not widgets, so each control is created inside the test that gives it
// a parent.
Q_DECLARE_METATYPE(MakeControl)

// The program's controls under its theme: the wheel never changes a closed
// control's value (it scrolls the form), and a drop-down's list shows every
// one of its items whole.
class TestThemeControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        Localization::instance().init(nullptr, QStringLiteral("en"));
        LightTheme().theme.apply();
    }

    void wheelOverAClosedControlScrollsTheForm_data() {
        QTest::addColumn<MakeControl>("make");
        QTest::newRow("drop-down") << MakeControl([] {
            auto *combo = new QComboBox;
            combo->addItems({"Efectivo", "Cheque", "Tarjeta", "Transferencia"});
            // A middle entry leaves room on both sides: a wheel step taken by the control would
            // show as "Tarjeta" or "Efectivo".
            combo->setCurrentIndex(1);
            return combo;
        });
        QTest::newRow("number") << MakeControl([] {
            auto *spin = new QDoubleSpinBox;
            // Away from the lower end of the default range, 0 to 99.99, so a step down to 4 would
            // be possible and noticed.
            spin->setValue(5);
            return spin;
        });
        QTest::newRow("date") << MakeControl([] { return new QDateEdit(QDate(2026, 3, 14)); });
    }
    void wheelOverAClosedControlScrollsTheForm() {
        QFETCH(MakeControl, make);
        QScrollArea area;
        auto *form = new QWidget;
        auto *column = new QVBoxLayout(form);
        // With 600 pixels above and below the control, the form is over 1200 high in an area of
        // 500. It can still scroll down after the control has been brought into view; at the end
        // of its range the last check could not hold.
        column->addSpacing(600);
        QWidget *control = make();
        column->addWidget(control);
        column->addSpacing(600);
        area.setWidget(form);
        area.setWidgetResizable(true);
        area.resize(400, 500);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        area.ensureWidgetVisible(control);
        const QString before = valueOf(control);
        // Read after ensureWidgetVisible(), which moves the bar itself; the comparison must see
        // the wheel's movement alone.
        const int scrolled = area.verticalScrollBar()->value();
        // Focused too: a click into the control does not make the wheel its own.
        control->setFocus();
        wheelDown(control);
        QCOMPARE(valueOf(control), before);
        QVERIFY(area.verticalScrollBar()->value() > scrolled);
    }

    void aListShowsEveryItemWhole_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("width");
        QTest::newRow("two, desktop") << QStringList{"English", "Español"} << 1280;
        QTest::newRow("three, phone") << QStringList{"Admin", "Cajero", "Cocina"} << 400;
        QTest::newRow("four, desktop")
            << QStringList{"Visa", "Mastercard", "Diners Club", "American Express"} << 1280;
        QTest::newRow("six, phone") << QStringList{"a", "b", "c", "d", "e", "f"} << 400;
    }
    void aListShowsEveryItemWhole() {
        QFETCH(QStringList, items);
        QFETCH(int, width);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *combo = new QComboBox;
        combo->addItems(items);
        column->addWidget(combo);
        column->addStretch();
        window.resize(width, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY(list->isVisible());
        // The popup has a window of its own. Its rows are measured once that window has been given
        // a size, as an empty viewport would fail them all.
        QTRY_VERIFY(!list->window()->geometry().isEmpty());
        const QRect room = list->viewport()->rect();
        for (int row = 0; row < items.size(); ++row) {
            const QRect item = list->visualRect(combo->model()->index(row, 0));
            // Both rectangles are in viewport coordinates. QRect::bottom() is the last row of
            // pixels inside, so an item that ends exactly on the viewport's edge still counts as
            // whole.
            QVERIFY2(item.top() >= room.top() && item.bottom() <= room.bottom(),
                     qPrintable(QStringLiteral("%1: %2 to %3 in %4")
                                    .arg(items.at(row))
                                    .arg(item.top())
                                    .arg(item.bottom())
                                    .arg(room.bottom())));
        }
        combo->hidePopup();
    }

    // Qt's own texts, as a field's context menu, speak the program's language.
    void aFieldsMenuSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("Spanish") << "es" << QStringList{"&Deshacer", "&Copiar", "&Pegar"};
        QTest::newRow("English") << "en" << QStringList{"&Undo", "&Copy", "&Paste"};
    }
    void aFieldsMenuSpeaksTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, entries);
        Localization::instance().init(nullptr, language);
        QLineEdit field(QStringLiteral("Café"));
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        // Through the window, as the system sends it: the press asks for the menu.
        QTest::mouseClick(field.windowHandle(), Qt::RightButton, {}, field.rect().center());
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QStringList shown;
        // A menu text can carry its shortcut after a tab, as in "&Copy", tab, "Ctrl+C"; the part
        // before the tab is what the expected entries name.
        for (const QAction *action : menu->actions())
            shown << action->text().section(u'\t', 0, 0);
        menu->close();
        // Menu closed and English restored before the comparisons, because a failing QVERIFY2
        // returns from the test at once.
        Localization::instance().init(nullptr, QStringLiteral("en"));
        for (const QString &entry : entries)
            QVERIFY2(shown.contains(entry), qPrintable(shown.join(u'|')));
    }
};

QTEST_MAIN(TestThemeControls)
#include "tst_theme_controls.moc"
