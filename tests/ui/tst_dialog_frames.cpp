/*
 * Opens dialog frames and the loading indicator over real host windows and checks their size,
 * position, mask, entrance animation and closing. A test asks window() for a host, builds a frame
 * over it, opens it and, where it needs the final place, calls settle() to jump the entrance to
 * its end before measuring through inWindow(). The host is state shared by the helpers: a call to
 * window() replaces it and cleanup() destroys it after each test or data row, with the widgets
 * parented to it. Expected widths follow a share of the host's width, so the numbers in the tests
 * depend on the size given to window().
 */
#include "ui/shared/dialogs/custom_dialog_desktop.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/dialogs/dim_overlay.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/feedback/progress_circle.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/lists/record_dialog.h"

#include "platform/localization/localization.h"
#include "platform/time/clock.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A view of a fixed height, as a confirmation or a form would be.
QWidget *content(int height = 200) {
    auto *view = new QLabel(QStringLiteral("Are you sure?"));
    // The fixed height makes the frame's height predictable: 200 here becomes 220 in a centred
    // dialog, which adds 10 pixels above and 10 below.
    view->setFixedHeight(height);
    return view;
}

// Whether the dialog's surface covers the pixel: the window is cut to its
// rounded corners, never drawn on a transparent ground (black where no
// compositor blends it).
bool painted(QWidget *dialog, QPoint at) {
    // A widget without a mask reports an empty region although nothing is cut away, so an empty
    // mask has to count as covering the pixel.
    return dialog->mask().isEmpty() || dialog->mask().contains(at);
}
} // namespace

// Qt Test runs the private slots as tests and feeds a test from the slot of the same name ending
// in _data. The helpers stand outside the slots section, so they are not taken for tests.
class TestDialogFrames : public QObject {
    Q_OBJECT
private:
    // Owns the host. Replacing or resetting it deletes its child objects too, so a test must not
    // keep using frames or widgets of an earlier host.
    std::unique_ptr<QWidget> _window;

    // Shows the host and waits until the platform has exposed it, because positions and clicks
    // mean little before that. A host that is not exposed in time gives a warning and the test
    // goes on. The returned pointer stays owned by this class.
    QWidget *window(int width, int height) {
        _window = std::make_unique<QWidget>();
        _window->resize(width, height);
        _window->show();
        if (!QTest::qWaitForWindowExposed(_window.get()))
            qWarning("window not exposed");
        return _window.get();
    }

    // Needs an opened dialog whose entrance is still running. Setting the time to the full
    // duration puts the animation on its end value at once, without waiting. A failed QVERIFY
    // leaves just this helper, so the calling test still runs on, marked as failed.
    static void settle(DialogFrame *dialog) {
        QVERIFY(dialog->entrance()->state() == QAbstractAnimation::Running);
        dialog->entrance()->setCurrentTime(dialog->entrance()->duration());
    }

    // The position of a top-level window is in screen coordinates. Mapping it into the host makes
    // the expected rectangles independent of where the platform placed the host.
    QRect inWindow(QWidget *dialog) const {
        return QRect(_window->mapFromGlobal(dialog->pos()), dialog->size());
    }

private Q_SLOTS:
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }
    // Runs after each test and each data row, also after a failed one, so the next starts without
    // a host or its dialogs.
    void cleanup() { _window.reset(); }

    // The click that closes the dialog reaches nothing beneath; clicks in the
    // dialog and in a picker it opens keep it open.
    void aClickBeneathClosesTheDialogAndStopsThere() {
        QWidget *host = window(1000, 700);
        auto *beneath = new QPushButton(QStringLiteral("beneath"), host);
        beneath->setGeometry(10, 10, 120, 40);
        // A child added to a parent already on screen stays hidden until it is shown, and a hidden
        // button could not receive the clicks below.
        beneath->show();
        int clicked = 0;
        connect(beneath, &QPushButton::clicked, host, [&] { ++clicked; });
        auto *picker = new QComboBox;
        picker->addItems({QStringLiteral("one"), QStringLiteral("two")});
        // QPointer turns null when the panel is destroyed, so the checks below ask whether the
        // object is gone and not merely whether it is hidden.
        QPointer<CustomDialogDesktop> panel = new CustomDialogDesktop(picker, host);
        panel->setClosesOnOutsideClick();
        panel->open();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        QTest::mouseClick(picker, Qt::LeftButton);
        QTRY_VERIFY(QApplication::activePopupWidget());
        // Escape goes to the picker's own list, which closes that list; the panel has to outlive
        // it.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        // Gives events left over from the closing list time to arrive, so that a panel wrongly
        // closed by them would be noticed by the next check.
        QTest::qWait(20);
        QVERIFY(panel);
        QTest::mouseClick(beneath, Qt::LeftButton);
        QTRY_VERIFY(!panel);
        QCOMPARE(clicked, 0);
        // The same click now reaches the button and counts 1. This shows that the 0 before it came
        // from the panel taking the click and not from a button that cannot be clicked.
        QTest::mouseClick(beneath, Qt::LeftButton);
        QCOMPARE(clicked, 1);
    }

    // The expected widths are shares of the window: 45 % of 1000 is 450, 60 % of 800 is 480, 70 %
    // of 650 is 455 and 90 % of 500 is 450.
    void widthFollowsTheWidthClass_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("frameWidth");
        QTest::newRow("desktop 1000") << 1000 << 450;
        QTest::newRow("tablet 800") << 800 << 480;
        QTest::newRow("small tablet 650") << 650 << 455;
        QTest::newRow("mobile 500") << 500 << 450;
    }

    void widthFollowsTheWidthClass() {
        QFETCH(int, windowWidth);
        QFETCH(int, frameWidth);
        // The computed width is checked first and then both kinds of frame, so a frame that sizes
        // itself in another way fails here even if the function is right. No settle() is needed:
        // the entrance moves the frame and leaves its width alone.
        QCOMPARE(DialogFrame::frameWidth(windowWidth), frameWidth);
        QWidget *host = window(windowWidth, 700);
        auto *general = new CustomDialogGeneral(content(), host);
        general->open();
        QCOMPARE(general->width(), frameWidth);
        auto *panel = new CustomDialogDesktop(content(), host);
        panel->open();
        QCOMPARE(panel->width(), frameWidth);
    }

    // A content that asks for more than the share gets it where the window has
    // room, up to 70 % of it; a phone-wide window keeps its share.
    void sidePanelWidensForItsContent_data() {
        // The content's width counts with 10 pixels on either side. At 1024 the share is about
        // 461, so a content of 540 gives 560; one of 900 would need 920 and stops at 70 %, 716.8
        // rounded to 717. At 1280 a content of 400 needs 420, less than the share of 576, which
        // stays.
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("contentWidth");
        QTest::addColumn<int>("panelWidth");
        QTest::newRow("desktop, within the share") << 1280 << 400 << 576;
        QTest::newRow("desktop, wider than the share") << 1024 << 540 << 560;
        QTest::newRow("desktop, wider than 70 %") << 1024 << 900 << 717;
        QTest::newRow("tablet") << 800 << 600 << 560;
        QTest::newRow("mobile keeps its share") << 500 << 600 << 450;
    }
    void sidePanelWidensForItsContent() {
        QFETCH(int, windowWidth);
        QFETCH(int, contentWidth);
        QFETCH(int, panelWidth);
        QWidget *host = window(windowWidth, 700);
        auto *panel = new CustomDialogDesktop(content(), host);
        // The content's width is given before open(), so the first layout and the entrance's end
        // position already take it into account.
        panel->setContentWidth(contentWidth);
        panel->open();
        settle(panel);
        QCOMPARE(panel->width(), panelWidth);
        // A narrower window centres the panel, so the edge is checked from 720 on. QRect::right()
        // is the last column inside the rectangle, hence the width less 1.
        if (windowWidth >= 720)
            QCOMPARE(inWindow(panel).right(), host->width() - 1);
    }

    // The entrance is over within about 150 ms, without a bounce.
    void generalDialogIsCentredAndSlidesInFromBelow() {
        QWidget *host = window(1000, 700);
        auto *dialog = new CustomDialogGeneral(content(200), host);
        dialog->open();
        QVERIFY(dialog->isModal());
        QVERIFY(DialogFrame::entranceMs <= 150);
        // The duration passes through Clock::scaled(), so the expected value has to be scaled the
        // same way. The plain constant is held to 150 ms separately, above.
        QCOMPARE(dialog->entrance()->duration(),
                 int(Clock::scaled(std::chrono::milliseconds(DialogFrame::entranceMs)).count()));
        QCOMPARE(dialog->entrance()->easingCurve().type(), QEasingCurve::OutCubic);
        // The y axis points down, so a start 75 pixels greater in y than the end lies below it; x
        // does not change.
        QCOMPARE(dialog->entrance()->startValue().toPoint() -
                     dialog->entrance()->endValue().toPoint(),
                 QPoint(0, 75));
        settle(dialog);
        const QRect r = inWindow(dialog);
        QCOMPARE(r.height(), 220); // the content and 10 pixels around it
        // Both centres are rounded alike: a dialog of 450 by 220 at 275,240 and the host of 1000
        // by 700 both give 499,349.
        QCOMPARE(r.center(), QRect(0, 0, 1000, 700).center());
        QVERIFY(!painted(dialog, {1, 1})); // rounded corners
        QVERIFY(painted(dialog, {r.width() / 2, 1}));
        QCOMPARE(dialog->grab().toImage().pixelColor(r.width() / 2, 1),
                 QApplication::palette().color(QPalette::Window));
        // The content fills the frame's width less 10 pixels on either side, 450 - 20 = 430, and
        // keeps its own height.
        QCOMPARE(QRect(dialog->content()->mapTo(dialog, QPoint(0, 0)), dialog->content()->size()),
                 QRect(10, 10, 430, 200));
    }

    // The surface is opaque; the corners are cut from the window.
    void framesAreOpaque() {
        QWidget *host = window(1000, 700);
        auto *dialog = new CustomDialogGeneral(content(200), host);
        dialog->open();
        settle(dialog);
        QVERIFY(!dialog->testAttribute(Qt::WA_TranslucentBackground));
        const QImage surface = dialog->grab().toImage();
        // The pixel is taken from the middle of the top edge, clear of the rounded corners, so it
        // belongs to the surface itself.
        QCOMPARE(surface.pixelColor(dialog->width() / 2, 1).alpha(), 255);
        QVERIFY(!dialog->mask().contains(QPoint(0, 0)));
        QVERIFY(dialog->mask().contains(QPoint(dialog->width() / 2, dialog->height() / 2)));
    }

    // While dialogs stand over a window, one veil dims it; it goes with the last.
    void dialogsDimTheWindowBehind() {
        QWidget *host = window(1000, 700);
        auto *first = new CustomDialogGeneral(content(200), host);
        first->open();
        // The veil is looked up from its host and is null when no dialog stands over it, so the
        // pointer is checked before its visibility.
        DimOverlay *veil = DimOverlay::of(host);
        QVERIFY(veil && veil->isVisible());
        QCOMPARE(veil->geometry(), host->rect());
        QPointer<CustomDialogDesktop> second = new CustomDialogDesktop(content(100), host);
        second->setClosesOnOutsideClick();
        second->open();
        // The second dialog has to share the veil already there; a veil for each dialog would dim
        // the window twice.
        QCOMPARE(host->findChildren<DimOverlay *>().size(), 1);
        first->close();
        // Closing the first dialog must not take the veil along while the second still stands over
        // the host.
        QVERIFY(DimOverlay::of(host)->isVisible());
        // A press on the veil is a press on the window beneath: it closes the panel.
        QTest::mouseClick(DimOverlay::of(host), Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(!second);
        QTRY_VERIFY(!DimOverlay::of(host));
        // No check follows: the step just has to run through with the veil already gone from the
        // host.
        host->resize(800, 600);
    }

    // A form taller than the panel: the fields scroll, the title row with its
    // cancel icon and the Save button stay; a refused Save shows the first
    // refused field with the cursor in it.
    void sidePanelFormKeepsItsButtonsAndShowsTheRefusedField() {
        // Twelve rows do not fit in a height of 420, so the form has to scroll.
        QWidget *host = window(500, 420);
        auto *form = new QWidget;
        auto *rows = new FormRows(form);
        (new QVBoxLayout(form))->addWidget(rows);
        QList<FormTextField *> fields;
        for (int i = 0; i < 12; ++i) {
            auto *field = new FormTextField;
            field->edit()->setText(QStringLiteral("filled"));
            // A check returns the message of a refusal, or nullopt to accept the text.
            field->setCheck([](const QString &text) -> std::optional<QString> {
                if (text.isEmpty())
                    return QStringLiteral("Required");
                return std::nullopt;
            });
            rows->addRow(FormRows::label(QStringLiteral("Name"), true), field,
                         FormRows::Width::Long);
            fields.append(field);
        }
        auto *save = new QPushButton(QStringLiteral("Save"));
        // The lambda keeps its own copy of the list, so it does not depend on the local one, and
        // form as context ends the connection with the form. Every field is validated, so a later
        // refusal must not take the cursor from the first.
        QObject::connect(save, &QPushButton::clicked, form, [fields] {
            for (FormTextField *field : fields)
                field->validate();
        });
        rows->addActions(save);
        CustomDialogDesktop *panel =
            RecordDialog::openSidePanel(QStringLiteral("Create"), form, host);
        settle(panel);
        auto *record = panel->findChild<RecordDialog *>();
        QVERIFY(record);
        const QRect inPanel(save->mapTo(panel, QPoint(0, 0)), save->size());
        QVERIFY(panel->rect().contains(inPanel));
        QVERIFY(!record->bodyScroll()->isAncestorOf(save));
        // Proves that the fields overflow the view. Without it the later check that the refused
        // field was scrolled into view could pass with nothing to scroll.
        QVERIFY(record->bodyScroll()->verticalScrollBar()->maximum() > 0);

        // Two fields are emptied, at index 8 and 10; the cursor has to land in the one at 8.
        fields.at(8)->edit()->clear();
        fields.at(10)->edit()->clear();
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(fields.at(8)->edit()->hasFocus());
        QScrollArea *scroll = record->bodyScroll();
        // Takes the field's position with the size of its edit, so what must be in view is the
        // input itself and not the whole field.
        const QRect shown(fields.at(8)->mapTo(scroll->viewport(), QPoint(0, 0)),
                          fields.at(8)->edit()->size());
        QVERIFY2(scroll->viewport()->rect().contains(shown),
                 qPrintable(QStringLiteral("%1,%2").arg(shown.top()).arg(shown.bottom())));
        QVERIFY(panel->rect().contains(QRect(record->cancelButton()->mapTo(panel, QPoint(0, 0)),
                                             record->cancelButton()->size())));
    }

    // On a phone-wide window long labels stand over their fields: every field,
    // a picker beside a field included, lies within the panel, and each label
    // shows its whole text. The picker stands over its field, as wide, so its
    // whole choice shows.
    void sidePanelFormFitsAPhoneWideWindow() {
        QWidget *host = window(400, 800);
        auto *form = new QWidget;
        auto *rows = new FormRows(form);
        (new QVBoxLayout(form))->addWidget(rows);
        auto *picker = new QComboBox;
        picker->addItems({QStringLiteral("Cédula de identidad"), QStringLiteral("Pasaporte")});
        auto *identification = new FormTextField;
        rows->addRow(FormRows::label(QStringLiteral("Identificación"), true),
                     {{picker, 1}, {identification, 2}});
        QList<QWidget *> fields{picker};
        // The texts hold accented letters as plain char literals, so they are decoded as UTF-8
        // explicitly.
        for (const char *text : {"Correo electrónico secundario", "Número de teléfono"}) {
            auto *field = new FormTextField;
            rows->addRow(FormRows::label(QString::fromUtf8(text), true), field,
                         FormRows::Width::Long);
            fields.append(field);
        }
        auto *shortField = new FormTextField;
        rows->addRow(FormRows::label(QStringLiteral("Fecha de nacimiento"), false), shortField,
                     FormRows::Width::Short, new QPushButton(QStringLiteral("...")));
        fields.append(shortField);
        CustomDialogDesktop *panel =
            RecordDialog::openSidePanel(QStringLiteral("Create"), form, host);
        settle(panel);
        // Positions are taken in the viewport, not in the panel, so the width compared against
        // leaves out a scroll bar that takes room beside the fields.
        QWidget *body = panel->findChild<RecordDialog *>()->bodyScroll()->viewport();
        for (QWidget *field : fields) {
            const QRect inBody(field->mapTo(body, QPoint(0, 0)), field->size());
            QVERIFY2(inBody.left() >= 0 && inBody.right() < body->width(),
                     qPrintable(QStringLiteral("%1..%2 in %3")
                                    .arg(inBody.left())
                                    .arg(inBody.right())
                                    .arg(body->width())));
        }
        for (QLabel *label : rows->findChildren<QLabel *>()) {
            // Wrapped labels need the height their text takes at the width they were given;
            // anything lower would cut off the last lines.
            if (label->wordWrap())
                QVERIFY(label->height() >= label->heightForWidth(label->width()));
        }
        // The row was given 1 for the picker and 2 for the field beside it, yet on this window
        // both have to be equally wide, with the picker's bottom above the field's top.
        QCOMPARE(picker->width(), identification->width());
        QVERIFY(picker->geometry().bottom() < identification->geometry().top());
        QVERIFY(picker->width() >
                picker->fontMetrics().horizontalAdvance(picker->currentText()) + 40);
    }

    void sidePanelStandsAgainstTheRightEdgeOnWideWindows() {
        QWidget *host = window(1200, 700);
        auto *panel = new CustomDialogDesktop(content(150), host);
        panel->open();
        QCOMPARE(panel->entrance()->startValue().toPoint() -
                     panel->entrance()->endValue().toPoint(),
                 QPoint(75, 0));
        settle(panel);
        // The panel takes 45 % of 1200, which is 540, so it starts at x 660 and runs the host's
        // full height.
        QCOMPARE(inWindow(panel), QRect(1200 - 540, 0, 540, 700));
        QVERIFY(!painted(panel, {1, 1}));                 // left corners curved
        QVERIFY(painted(panel, {panel->width() - 1, 1})); // right corners flush
        QVERIFY(painted(panel, {panel->width() - 1, 698}));
        // The page lies 10 pixels inside the panel on every side: 540 - 20 = 520 and 700 - 20 =
        // 680.
        QCOMPARE(panel->page()->geometry(), QRect(10, 10, 520, 680));
    }

    void sidePanelIsCentredOnMobileWindows() {
        QWidget *host = window(500, 900);
        auto *panel = new CustomDialogDesktop(content(300), host);
        panel->open();
        settle(panel);
        const QRect r = inWindow(panel);
        // The width is 90 % of 500 and the height is the content's 300 with 10 pixels above and
        // below.
        QCOMPARE(r.size(), QSize(450, 320));
        QCOMPARE(r.center(), QRect(0, 0, 500, 900).center());
        QVERIFY(!painted(panel, {1, 1}));
        // The last column is width - 1, so width - 2 mirrors the pixel at x 1 on the left; the
        // same holds for the height.
        QVERIFY(!painted(panel, {r.width() - 2, 1})); // all four corners curved
        QVERIFY(!painted(panel, {r.width() - 2, r.height() - 2}));
    }

    void tallContentOnMobileKeepsTenPixelsAboveAndBelow() {
        QWidget *host = window(500, 600);
        auto *panel = new CustomDialogDesktop(content(2000), host);
        panel->open();
        settle(panel);
        QCOMPARE(inWindow(panel).top(), 10);
        // The content would need 2020 pixels, so the panel stops at the host's 600 less 10 at the
        // top and 10 at the bottom.
        QCOMPARE(inWindow(panel).height(), 580);
        QCOMPARE(panel->content()->height(), 2000); // reached by scrolling
    }

    void framesFollowTheWindow() {
        QWidget *host = window(1200, 700);
        auto *panel = new CustomDialogDesktop(content(), host);
        panel->open();
        settle(panel);
        host->resize(1000, 600);
        // At 1000 the share gives 450, so the left edge moves to 550. Nothing waits between the
        // resize and this check, so the panel has to follow while the resize is handled.
        QCOMPARE(inWindow(panel), QRect(550, 0, 450, 600));
    }

    void loadingIndicatorSizesItsCircleFromTheWindow_data() {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<int>("side");
        // A landscape window gives a tenth of its width, 1200 to 120; a portrait or square one
        // gives a fifth, 600 to 120 and 700 to 140.
        QTest::newRow("landscape 1200") << QSize(1200, 800) << 120;
        QTest::newRow("portrait 600") << QSize(600, 900) << 120;
        QTest::newRow("square counts as portrait") << QSize(700, 700) << 140;
    }

    void loadingIndicatorSizesItsCircleFromTheWindow() {
        QFETCH(QSize, windowSize);
        QFETCH(int, side);
        QWidget *host = window(windowSize.width(), windowSize.height());
        auto *loading = new LoadingWidget(host);
        loading->show();
        QCOMPARE(loading->circle()->size(), QSize(side, side));
        QVERIFY(loading->circle()->isTurning());
        QCOMPARE(loading->label()->text(), QStringLiteral("Loading..."));
        // bottom() is the last row inside the circle, so 1 more is taken off to count the empty
        // rows between circle and label.
        QCOMPARE(loading->label()->y() - loading->circle()->geometry().bottom() - 1, 20);
    }

    void loadingIndicatorFollowsAResize() {
        QWidget *host = window(1200, 800);
        auto *loading = new LoadingWidget(host);
        loading->show();
        host->resize(1000, 800);
        QCOMPARE(loading->circle()->width(), 100);
        loading->hide();
        // A hidden indicator must stop its animation, or it would keep running with nothing to
        // show.
        QVERIFY(!loading->circle()->isTurning());
    }
};

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestDialogFrames)
#include "tst_dialog_frames.moc"
