/*
 * Shows a day as text and lets it be changed only through a date picker. Mouse and keyboard both
 * lead to pick(), whose answer comes back later through a callback into setDay(), the one place
 * that writes the day and its text together. The static helpers dress any field with an icon and
 * label and convert between the requests' times and plain days.
 */
#include "ui/statistics/period_date_field.h"

#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/time/clock.h"
#include "ui/shared/dialogs/date_picker_popup.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace statistics {

PeriodDateField::PeriodDateField(const QDate &day, const QString &hintKey, QWidget *parent)
    : QLineEdit(parent) {
    setReadOnly(true);
    setPlaceholderText(i18n(hintKey));
    setCursor(Qt::PointingHandCursor);
    setDay(day);
    // Measured on one digit more than a written day has, plus 24 pixels, so that a full day fits
    // without being cut.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 24);
}

// An invalid day empties the text, which lets the placeholder show.
void PeriodDateField::setDay(const QDate &day) {
    _day = day;
    setText(day.isValid() ? day.toString(FormValues::dayPattern) : QString());
}

// Only the day shown is clamped, the chosen one stays: with today the 10th and the 31st chosen,
// the picker opens on the 10th and a cancel keeps the 31st. Without a valid day it opens on today.
void PeriodDateField::pick() {
    const QDate today = Clock::today();
    const QDate first(today.year() - 100, 1, 1);
    // A period that the server ends after today opens the picker on today.
    const QDate shown = _day.isValid() ? std::clamp(_day, first, today) : today;
    DatePickerPopup::open(this, shown, first, today,
                          [field = QPointer<PeriodDateField>(this)](std::optional<QDate> day) {
                              // The field may be gone by the time the picker answers, and a
                              // cancelled picker brings no day.
                              if (field && day)
                                  field->setDay(*day);
                          });
}

QWidget *PeriodDateField::labelled(const QString &iconPath, const QString &labelKey, QWidget *field,
                                   QWidget *parent) {
    auto *group = new QWidget(parent);
    auto *icon = new QLabel(group);
    icon->setPixmap(SvgPictures::tinted(iconPath, AppTheme::primary, 24));
    auto *label = new QLabel(i18n(labelKey), group);
    label->setBuddy(field);
    // The group takes over the field, so deleting the group deletes the field with it.
    field->setParent(group);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(icon);
    row->addWidget(label);
    row->addWidget(field, 1);
    return group;
}

void PeriodDateField::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        pick();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void PeriodDateField::keyPressEvent(QKeyEvent *event) {
    const bool opens = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->key() == Qt::Key_Space ||
                       (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier);
    // An accepted key is not passed on to the parent widgets, so Enter here cannot also trigger
    // something there.
    if (opens) {
        pick();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace statistics
