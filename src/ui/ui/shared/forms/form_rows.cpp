/*
 * Places labels and fields in a grid of four equal columns and places them anew when the host
 * window crosses the mobile width. Each add method appends to _rows and places that row at once,
 * so _rows is the record from which relayout() rebuilds the grid. showEvent() finds the window and
 * watches its size through an event filter. The form's buttons go through the same list, and a
 * press on them ends in a search for the first field that shows a message.
 */
#include "ui/shared/forms/form_rows.h"

#include "platform/localization/i18n.h"
#include "ui/shared/dialogs/dialog_frame.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/themes/app_theme.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QScrollArea>

#include <algorithm>

FormRows::FormRows(QWidget *parent)
    : QWidget(parent)
    , _grid(new QGridLayout(this)) {
    _grid->setContentsMargins(0, 0, 0, 0);
    _grid->setHorizontalSpacing(10);
    for (int part = 0; part < parts; ++part)
        _grid->setColumnStretch(part, 1);
    // The form may not stand in its window yet, so showEvent() asks again and lays the rows out
    // anew if the answer differs.
    _mobile = ScreenUtilities::isMobile(this);
    _grid->setVerticalSpacing(_mobile ? labelGap : rowGap);
}

QString FormRows::labelText(const QString &key, bool required) {
    // The label shows rich text, so a "<" or "&" in the translation must be escaped. arg() applies
    // to the star's literal alone, which leaves a "%1" in the translation untouched.
    const QString text = i18n(key).toHtmlEscaped();
    return required ? text + QStringLiteral("<span style=\"color:%1\">&nbsp;*</span>")
                                 .arg(AppTheme::css(AppTheme::active().error))
                    : text;
}

FormRows *FormRows::inForm(QWidget *form) {
    auto *rows = new FormRows(form);
    // `form` must not have a layout yet, as a widget takes only one. The stretch at the end takes
    // the spare height and keeps the rows at the top.
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 10, 0, 10);
    column->addWidget(rows);
    column->addStretch(1);
    return rows;
}

QLabel *FormRows::label(const QString &key, bool required, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(labelText(key, required));
    label->setWordWrap(true);
    label->setAccessibleName(i18n(key));
    return label;
}

QLineEdit *FormRows::readOnlyField(const QString &text, const QString &hintKey, QWidget *parent) {
    auto *field = new QLineEdit(text, parent);
    field->setReadOnly(true);
    field->setPlaceholderText(i18n(hintKey));
    field->setAccessibleName(i18n(hintKey));
    // A text longer than the field would otherwise show its end, where setting the text leaves the
    // cursor.
    field->setCursorPosition(0);
    return field;
}

int FormRows::shortSpan() const {
    return _mobile ? 2 : 1;
}

void FormRows::addRow(QLabel *label, QWidget *field, Width width, QWidget *after) {
    _rows.append({label, field, width, after, {}, {}});
    place(int(_rows.size()) - 1, _rows.last());
}

void FormRows::addRow(QLabel *label, const QList<QPair<QWidget *, int>> &cells) {
    _rows.append({label, nullptr, Width::Long, nullptr, cells, {}});
    place(int(_rows.size()) - 1, _rows.last());
}

void FormRows::addFullRow(QWidget *widget, Qt::Alignment alignment) {
    _rows.append({nullptr, widget, Width::Long, nullptr, {}, alignment});
    place(int(_rows.size()) - 1, _rows.last());
}

void FormRows::addActions(QWidget *actions) {
    _actions = actions;
    addFullRow(actions, Qt::AlignHCenter);
    // Connected after the form's own handlers, so this runs once the form has
    // checked its fields.
    QList<QAbstractButton *> buttons = actions->findChildren<QAbstractButton *>();
    // findChildren() does not return `actions` itself, so a lone button is added by hand.
    if (auto *button = qobject_cast<QAbstractButton *>(actions)) {
        buttons.append(button);
        DialogFrame::setMainAction(button); // Save: Enter in the last field
    }
    for (QAbstractButton *button : buttons)
        connect(button, &QAbstractButton::clicked, this, [this] { revealFirstRefused(); });
}

QWidget *FormRows::takeActions() {
    // The row stays in _rows; relayout() finds that the widget has left the grid and skips it.
    if (_actions)
        _grid->removeWidget(_actions);
    return _actions;
}

bool FormRows::revealFirstRefused() {
    QList<FormTextField *> refused;
    for (FormTextField *field : findChildren<FormTextField *>()) {
        if (field->isVisibleTo(this) && field->message())
            refused.append(field);
    }
    if (refused.isEmpty())
        return false;
    // Pairs compare by height first, then from the left: (40, 0) comes before (40, 120), and both
    // before (80, 0).
    const auto place = [this](const QWidget *field) {
        const QPoint at = field->mapTo(this, QPoint(0, 0));
        return std::pair(at.y(), at.x());
    };
    FormTextField *first =
        *std::min_element(refused.cbegin(), refused.cend(),
                          [&](const QWidget *a, const QWidget *b) { return place(a) < place(b); });
    // Scrolls the nearest scroll area around the form, if there is one, leaving 20 pixels above or
    // below the field.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->ensureWidgetVisible(first, 0, 20);
            break;
        }
    }
    first->edit()->setFocus(Qt::OtherFocusReason);
    return true;
}

namespace {
// A field gives way to the row's share of a narrow window (a side panel on a
// mobile-width window) instead of pushing the form past the panel's sides.
void letShrink(QWidget *field) {
    if (!field)
        return;
    // Sized by its contents, a combo box would be as wide as its longest entry; now it asks for
    // about four characters and an icon.
    if (auto *combo = qobject_cast<QComboBox *>(field)) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(4);
    }
    // Reaches line edits inside a compound field such as FormTextField. A field that is itself a
    // line edit is not among its own children, hence the separate case below.
    for (QLineEdit *edit : field->findChildren<QLineEdit *>())
        edit->setMinimumWidth(40);
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setMinimumWidth(40);
}
} // namespace

void FormRows::place(int index, const Row &row) {
    letShrink(row.field);
    for (const auto &cell : row.cells)
        letShrink(cell.first);
    // A mobile-width window puts each label over its field, which then takes
    // the whole width: a long label (in Spanish) never pushes the field past
    // the panel's side. The cells of a row (a picker and its field) stand one
    // over the other there, so a picker shows its whole choice. A spacer line
    // keeps the rows apart.
    int line = index;
    int column = 1;
    if (_mobile) {
        if (_nextLine > 0)
            _grid->setRowMinimumHeight(_nextLine++, rowGap - 2 * labelGap);
        else
            ++_nextLine;
        ++_nextLine; // the label's line
        line = _nextLine++;
        column = 0;
    }
    if (!row.label) {
        _grid->addWidget(row.field, line, 0, 1, parts, row.alignment);
        return;
    }
    if (_mobile)
        _grid->addWidget(row.label, line - 1, 0, 1, parts); // whole width: wrapped to it
    else
        _grid->addWidget(row.label, line, 0, Qt::AlignVCenter);
    // On a wide window a picker of one part takes column 1 and its field columns 2 and 3. The last
    // cell takes what is left of the row, whatever its own count says.
    if (!row.cells.isEmpty()) {
        for (int i = 0; i < row.cells.size(); ++i) {
            const auto &[cell, span] = row.cells.at(i);
            const bool last = i + 1 == row.cells.size();
            if (_mobile) {
                if (i > 0)
                    line = _nextLine++;
                _grid->addWidget(cell, line, 0, 1, parts);
                continue;
            }
            _grid->addWidget(cell, line, column, 1, last ? parts - column : span);
            column += span;
        }
        return;
    }
    // A long field spans 4 - 1 = 3 columns on a wide window and all 4 on a mobile one. A short
    // field ends before column 2 in both cases, so `after` goes there.
    const int span = row.width == Width::Long ? parts - column : shortSpan();
    _grid->addWidget(row.field, line, column, 1, span);
    if (row.after)
        _grid->addWidget(row.after, line, column + span, Qt::AlignLeft | Qt::AlignVCenter);
}

void FormRows::relayout() {
    // Buttons handed over to a dialog (takeActions) stay where they went.
    QList<bool> placed;
    // Noted before the grid is emptied, since afterwards no widget would be found in it.
    for (const Row &row : _rows)
        placed.append(row.label || _grid->indexOf(row.field) >= 0);
    for (const Row &row : _rows) {
        for (QWidget *widget : {static_cast<QWidget *>(row.label), row.field, row.after}) {
            if (widget)
                _grid->removeWidget(widget);
        }
        for (const auto &cell : row.cells)
            _grid->removeWidget(cell.first);
    }
    // The grid keeps its line count, so an old spacer height would otherwise remain on a line that
    // now holds something else.
    for (int line = 0; line < _grid->rowCount(); ++line)
        _grid->setRowMinimumHeight(line, 0);
    _nextLine = 0;
    _grid->setVerticalSpacing(_mobile ? labelGap : rowGap);
    for (int i = 0; i < _rows.size(); ++i) {
        if (placed.at(i))
            place(i, _rows.at(i));
    }
}

void FormRows::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Short fields follow the width class of the window the form stands in.
    QWidget *host = ScreenUtilities::hostWindow(this);
    // The form can be shown again in another window, so the filter moves along with it.
    if (host != _window) {
        if (_window)
            _window->removeEventFilter(this);
        _window = host;
        if (_window)
            _window->installEventFilter(this);
    }
    const bool mobile = ScreenUtilities::isMobile(this);
    if (mobile != _mobile) {
        _mobile = mobile;
        relayout();
    }
}

bool FormRows::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _window && event->type() == QEvent::Resize) {
        const bool mobile = ScreenUtilities::isMobile(this);
        // The rows move only when the width class changes, not on each resize step.
        if (mobile != _mobile) {
            _mobile = mobile;
            relayout();
        }
    }
    return QWidget::eventFilter(watched, event);
}
