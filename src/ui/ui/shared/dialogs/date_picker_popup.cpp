/*
 * Lets the user type or click a day and hands the result to one callback. The typing line is the
 * source of the answer: a calendar selection is written into it, a valid typed day is selected in
 * the calendar, and choose() parses the line whichever control called it. Both choose() and
 * closeEvent() answer through answerOnce(), which empties the callback on first use.
 */
#include "ui/shared/dialogs/date_picker_popup.h"

#include "platform/localization/localization.h"
#include "platform/text/form_values.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>

namespace {
const QString &dayFormat = FormValues::dayPattern;

// A month calendar whose days outside the allowed range look disabled, as they
// are: the stock calendar draws them like any other day.
class BoundedCalendar : public QCalendarWidget {
public:
    explicit BoundedCalendar(QWidget *parent)
        : QCalendarWidget(parent) {
        // Weekends in the text colour: the stock red is hard to read.
        QTextCharFormat plain;
        plain.setForeground(palette().color(QPalette::Text));
        setWeekdayTextFormat(Qt::Saturday, plain);
        setWeekdayTextFormat(Qt::Sunday, plain);
        // The month's name alone, without a drop-down arrow over its last letters.
        setStyleSheet(QStringLiteral(
            "QToolButton#qt_calendar_monthbutton { padding: 0 6px; }"
            "QToolButton#qt_calendar_monthbutton::menu-indicator { image: none; width: 0; }"
            "QToolButton#qt_calendar_prevmonth, QToolButton#qt_calendar_nextmonth "
            "{ min-width: 28px; }"));
    }

protected:
    // Both ends of the range count as allowed. A day outside it is drawn here by its number alone,
    // without the base class's painting.
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override {
        if (date >= minimumDate() && date <= maximumDate()) {
            QCalendarWidget::paintCell(painter, rect, date);
            return;
        }
        // The style sheet gives every colour group the same text colour: fade it.
        QColor faded = palette().color(QPalette::Text);
        faded.setAlphaF(0.38F);
        // The painter is shared by the cells, so the faded pen must not leak into the next one.
        painter->save();
        painter->setPen(faded);
        painter->drawText(rect, Qt::AlignCenter, locale().toString(date.day()));
        painter->restore();
    }
};
} // namespace

DatePickerPopup::DatePickerPopup(QDate initial, QDate first, QDate last, Answer answer,
                                 QWidget *parent)
    : QWidget(parent, Qt::Popup)
    , _calendar(new BoundedCalendar(this))
    , _typed(new QLineEdit(this))
    , _ok(new QPushButton(i18n("OK"), this))
    , _cancel(new QPushButton(i18n("Cancel"), this))
    , _answer(std::move(answer)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("datePicker"));
    setStyleSheet(QStringLiteral("QWidget#datePicker { border: 1px solid %1; }")
                      .arg(AppTheme::css(AppTheme::primary)));
    _calendar->setLocale(QLocale(Localization::instance().language()));
    _calendar->setGridVisible(false);
    _calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The range comes before the day, and the typing line is later filled from the calendar rather
    // than from `initial`, so both start with the same day.
    _calendar->setDateRange(first, last);
    _calendar->setSelectedDate(initial);
    _typed->setPlaceholderText(dayFormat);
    _typed->setAccessibleName(i18n("Date"));
    _calendar->setAccessibleName(i18n("Date"));
    // The calendar's own names are in the toolkit's language, not the user's.
    const std::pair<const char *, const char *> arrows[] = {
        {"qt_calendar_prevmonth", "previous_month"}, {"qt_calendar_nextmonth", "next_month"}};
    for (const auto &[arrow, nameKey] : arrows) {
        // The buttons are found by Qt's internal object names; one that is not found is skipped.
        if (auto *button = _calendar->findChild<QToolButton *>(QLatin1String(arrow)))
            button->setAccessibleName(i18n(nameKey));
    }
    _typed->setText(_calendar->selectedDate().toString(dayFormat));
    _cancel->setProperty("flat", true);

    connect(_calendar, &QCalendarWidget::selectionChanged, this,
            [this] { _typed->setText(_calendar->selectedDate().toString(dayFormat)); });
    // The date the signal carries is dropped, since choose() takes none.
    connect(_calendar, &QCalendarWidget::activated, this, &DatePickerPopup::choose);
    connect(_typed, &QLineEdit::textEdited, this, [this] {
        if (const std::optional<QDate> day = typedDay()) {
            // Without the blocker, selectionChanged would write the day back into the line while
            // the user is still editing it.
            const QSignalBlocker quiet(_calendar);
            _calendar->setSelectedDate(*day);
        }
        _ok->setEnabled(typedDay().has_value());
    });
    connect(_typed, &QLineEdit::returnPressed, this, &DatePickerPopup::choose);
    connect(_ok, &QPushButton::clicked, this, &DatePickerPopup::choose);
    connect(_cancel, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_ok);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(_typed);
    column->addWidget(_calendar);
    column->addLayout(buttons);
}

DatePickerPopup *DatePickerPopup::open(QWidget *anchor, QDate initial, QDate first, QDate last,
                                       Answer answer) {
    auto *popup = new DatePickerPopup(initial, first, last, std::move(answer), anchor);
    popup->adjustSize();
    // The popup is a window of its own, so it needs the anchor's lower left corner in screen
    // coordinates: an anchor 36 high at (200, 100) gives (200, 136).
    popup->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    popup->show();
    popup->_typed->setFocus();
    return popup;
}

// Blanks around the text are ignored; a half-typed text, a day such as 31 February and a day
// outside the range all give none.
std::optional<QDate> DatePickerPopup::typedDay() const {
    const QDate day = QDate::fromString(_typed->text().trimmed(), dayFormat);
    if (!day.isValid() || day < _calendar->minimumDate() || day > _calendar->maximumDate())
        return std::nullopt;
    return day;
}

void DatePickerPopup::choose() {
    const std::optional<QDate> day = typedDay();
    // Enter on an unusable text leaves the popup open for correction.
    if (!day)
        return;
    // The answer goes out before closing: closeEvent() answers with none, and must find the
    // callback already used.
    answerOnce(day);
    close();
}

void DatePickerPopup::closeEvent(QCloseEvent *event) {
    answerOnce(std::nullopt);
    QWidget::closeEvent(event);
}

void DatePickerPopup::answerOnce(std::optional<QDate> day) {
    // The member is emptied before the call, so a callback that closes the popup is not called a
    // second time, and the local keeps the function alive while it runs.
    if (const Answer answer = std::exchange(_answer, nullptr))
        answer(day);
}
