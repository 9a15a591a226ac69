/*
 * Opens the date picker under the light theme and measures how dark the day numbers are drawn.
 * Disabled days are recognised by their paler ink in a grab of the calendar's table, so theme and
 * palette must be applied before the picker is built.
 */
#include "platform/localization/localization.h"
#include "ui/shared/dialogs/date_picker_popup.h"
#include "ui/shared/themes/light_theme.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QTableView>
#include <QTest>

namespace {
// The darkest ink in the cell that shows `day` of the month on show.
int inkOf(QCalendarWidget *calendar, int day, bool thisMonth) {
    auto *view = calendar->findChild<QTableView *>();
    const QImage image = view->viewport()->grab().toImage();
    const QAbstractItemModel *model = view->model();
    // The grid may begin with days of the month before, so a number can occur twice. Cells count
    // as this month from the first 1 onwards; the scan runs in date order, so this month's day is
    // met before the same number of the next.
    bool seenFirst = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const int shown = model->data(index).toInt();
            seenFirst = seenFirst || shown == 1;
            if (shown != day || seenFirst != thisMonth)
                continue;
            const QRect cell = view->visualRect(index);
            // qGray runs from 0 for black to 255 for white, so the minimum is the strongest ink.
            int darkest = 255;
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x)
                    darkest = std::min(darkest, qGray(image.pixel(x, y)));
            }
            return darkest;
        }
    }
    return -1;
}
} // namespace

class TestDatePickerPopup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        Localization::instance().init(nullptr, QStringLiteral("en"));
        const AppTheme theme = LightTheme().theme;
        qApp->setPalette(theme.palette);
        qApp->setStyleSheet(theme.styleSheet);
    }

    // Days after the last allowed one look disabled; weekends look like any day.
    void daysOutOfRangeLookDisabled() {
        const QDate last(2026, 6, 17); // a Wednesday
        DatePickerPopup picker(last, QDate(1926, 1, 1), last, [](std::optional<QDate>) {});
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QCalendarWidget *calendar = picker.calendar();
        const int allowed = inkOf(calendar, 16, true);
        const int refused = inkOf(calendar, 18, true);
        const int saturday = inkOf(calendar, 13, true);
        // inkOf gives -1 for a day it can't find, which would otherwise pass for a very dark grey:
        // an allowed of -1 would let a refused of 60 through.
        QVERIFY(allowed >= 0 && refused >= 0 && saturday >= 0);
        // Lighter by more than 60 levels: if the 16th measures 30, the 18th needs at least 91.
        QVERIFY2(refused > allowed + 60,
                 qPrintable(QStringLiteral("%1 %2").arg(refused).arg(allowed)));
        QVERIFY2(std::abs(saturday - allowed) < 40,
                 qPrintable(QStringLiteral("%1 %2").arg(saturday).arg(allowed)));
    }
};

QTEST_MAIN(TestDatePickerPopup)
#include "tst_date_picker_popup.moc"
