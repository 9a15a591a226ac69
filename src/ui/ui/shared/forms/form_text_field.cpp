#include "ui/shared/forms/form_text_field.h"

#include "ui/shared/feedback/progress_circle.h"
#include "ui/shared/forms/field_message.h"
#include "ui/shared/forms/input_filter_validator.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int busySize = 16;
constexpr int busyMargin = 12;

void nameAfterHint(QLineEdit *edit) {
    // A field whose hint is its only label (the sign-in fields) is named by the
    // hint, as a screen reader would otherwise find no name; so is its leading
    // icon, which is a part of the field rather than a control of its own.
    if (edit->accessibleName().isEmpty())
        edit->setAccessibleName(edit->placeholderText());
    for (QAction *action : edit->actions()) {
        if (action->text().isEmpty())
            action->setText(edit->accessibleName());
    }
}
} // namespace

FormTextField::FormTextField(QWidget *parent)
    : QWidget(parent)
    , _edit(new QLineEdit(this))
    , _message(FieldMessage::layOut(this, _edit)) {
    // The user's own edits only: a text set by the program does not count as an
    // interaction.
    connect(_edit, &QLineEdit::textEdited, this, [this] {
        _interacted = true;
        validate();
    });
    // An edit its input filter refused (a number above the field's limit)
    // says why, where a message of the check would stand.
    connect(_edit, &QLineEdit::inputRejected, this, [this] {
        const auto *filters = qobject_cast<const InputFilterValidator *>(_edit->validator());
        if (filters && !filters->lastRefusal().isEmpty())
            showMessage(filters->lastRefusal());
    });
    _edit->installEventFilter(this);
}

QString FormTextField::text() const {
    return _edit->text();
}

void FormTextField::setLeadingIcon(const QString &path) {
    _edit->addAction(SvgPictures::tintedIcon(path, AppTheme::primary, 20),
                     QLineEdit::LeadingPosition);
}

void FormTextField::setOutlined(int radius) {
    _edit->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; border: 1px solid %1; "
                       "border-radius: %2px; }"
                       "QLineEdit[hasError=\"true\"] { border-color: %3; }")
            .arg(AppTheme::css(AppTheme::primary))
            .arg(radius)
            .arg(AppTheme::css(AppTheme::active().error)));
}

bool FormTextField::validate() {
    _interacted = true;
    const std::optional<QString> result = _check ? _check(_edit->text()) : std::nullopt;
    showMessage(result);
    return !result;
}

std::optional<QString> FormTextField::message() const {
    return FieldMessage::text(_message);
}

void FormTextField::showMessage(const std::optional<QString> &message) {
    FieldMessage::show(_message, _edit, message);
}

void FormTextField::setBusy(bool busy) {
    if (busy && !_busy) {
        _busy = new ProgressCircle(_edit);
        _busy->resize(busySize, busySize);
        const QMargins margins = _edit->textMargins();
        _edit->setTextMargins(margins.left(), margins.top(), busySize + busyMargin,
                              margins.bottom());
        placeBusy();
        _busy->show();
    } else if (!busy && _busy) {
        delete _busy;
        _busy = nullptr;
        const QMargins margins = _edit->textMargins();
        _edit->setTextMargins(margins.left(), margins.top(), 0, margins.bottom());
    }
}

bool FormTextField::isBusy() const {
    return _busy != nullptr;
}

void FormTextField::placeBusy() {
    if (_busy)
        _busy->move(_edit->width() - busySize - busyMargin, (_edit->height() - busySize) / 2);
}

bool FormTextField::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _edit && event->type() == QEvent::Resize)
        placeBusy();
    if (watched == _edit && event->type() == QEvent::Show)
        nameAfterHint(_edit);
    return QWidget::eventFilter(watched, event);
}
