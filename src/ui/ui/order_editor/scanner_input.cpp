#include "ui/order_editor/scanner_input.h"

#include "ui/shared/dialogs/dialog_frame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace order_editor {

namespace {
constexpr Qt::KeyboardModifiers commandModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Shift and the like come between a scanner's keys (its capital letters) and
// neither start nor break a code.
bool modifierOnly(const QKeyEvent &key) {
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// A key that types characters, not a command.
bool printable(const QKeyEvent &key) {
    const QString text = key.text();
    return !(key.modifiers() & commandModifiers) && !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// Codes start with a letter or a digit: a lone "+", "-" or "?" (which the
// editors may give a meaning of their own) is never held back.
bool startsCode(const QKeyEvent &key) {
    return printable(key) && key.text().front().isLetterOrNumber();
}

const char *const takesScans = "takesScans";

// The window beneath the dialog that holds `widget` in a part that takes scans.
QWidget *scanHostOf(const QWidget *widget) {
    for (const QWidget *part = widget; part && !part->isWindow(); part = part->parentWidget()) {
        if (part->property(takesScans).toBool()) {
            const auto *dialog = qobject_cast<const DialogFrame *>(part->window());
            return dialog ? dialog->hostWindow() : nullptr;
        }
    }
    return nullptr;
}
} // namespace

void ScannerInput::takesScansIn(QWidget *content) {
    content->setProperty(takesScans, true);
}

ScannerInput::ScannerInput(QWidget *scope)
    : ScannerInput(scope, Thresholds{}) {
}

ScannerInput::ScannerInput(QWidget *scope, Thresholds thresholds)
    : QObject(scope)
    , _scope(scope)
    , _thresholds(thresholds)
    , _timer(new QTimer(this)) {
    _timer->setSingleShot(true);
    connect(_timer, &QTimer::timeout, this, &ScannerInput::release);
    _scope->installEventFilter(this);
    setWatching(_scope->isVisible());
}

ScannerInput::~ScannerInput() {
    setWatching(false);
}

bool ScannerInput::endsCode(const QKeyEvent &key) {
    const int code = key.key();
    return (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Tab) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void ScannerInput::setWatching(bool watching) {
    if (watching == _watching)
        return;
    _watching = watching;
    if (watching)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool ScannerInput::watches(QObject *watched) const {
    if (!_watching || !_scope->isVisible())
        return false;
    const auto *widget = static_cast<QWidget *>(watched);
    return widget->window() == _scope->window() || scanHostOf(widget) == _scope->window();
}

bool ScannerInput::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _scope && event->type() == QEvent::Show)
        setWatching(true);
    if (watched == _scope && event->type() == QEvent::Hide) {
        release();
        setWatching(false);
    }
    if (_releasing)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease: {
        // The window's own object sees every key before it hands it on to the
        // focused widget: only the widget's copy counts.
        if (!watched->isWidgetType())
            return false;
        if (!watches(watched)) {
            // Keys for another window (a dialog that opened): the held ones go first.
            release();
            return false;
        }
        auto *key = static_cast<QKeyEvent *>(event);
        if (event->type() == QEvent::KeyRelease)
            return onRelease(key);
        if (event->type() == QEvent::KeyPress)
            return onKey(watched, key);
        // A key that may be part of a code is no shortcut: its press comes here.
        if (holds(*key) || endsScan(*key)) {
            event->accept();
            return true;
        }
        if (!modifierOnly(*key))
            release();
        return false;
    }
    case QEvent::MouseButtonPress:
        // The held keys reach their control before the press moves the focus.
        release();
        return false;
    default:
        return false;
    }
}

bool ScannerInput::continues(const QKeyEvent &key) const {
    return key.timestamp() != 0 && !key.isAutoRepeat() && !_held.empty() &&
           key.timestamp() >= _last &&
           key.timestamp() - _last <= quint64(_thresholds.keyGap.count());
}

bool ScannerInput::holds(const QKeyEvent &key) const {
    if (key.timestamp() == 0 || key.isAutoRepeat() || !printable(key))
        return false;
    return startsCode(key) || continues(key);
}

bool ScannerInput::endsScan(const QKeyEvent &key) const {
    if (!endsCode(key) || !continues(key))
        return false;
    qsizetype characters = 0;
    for (const auto &held : _held) {
        if (held->type() == QEvent::KeyPress)
            characters += held->text().size();
    }
    return characters >= _thresholds.minimumLength;
}

bool ScannerInput::onKey(QObject *watched, QKeyEvent *key) {
    if (modifierOnly(*key))
        return false;
    if (endsScan(*key)) {
        take(*key);
        return true;
    }
    if (holds(*key)) {
        hold(watched, *key);
        return true;
    }
    release();
    return false;
}

bool ScannerInput::onRelease(QKeyEvent *key) {
    if (modifierOnly(*key))
        return false;
    // A release goes with its press, held or delivered.
    if (!_held.empty()) {
        _held.emplace_back(static_cast<QKeyEvent *>(key->clone()));
        return true;
    }
    return _unreleased.removeOne(key->key());
}

void ScannerInput::hold(QObject *watched, const QKeyEvent &key) {
    // Too long after the held keys: they were typed, and this key may start a code.
    if (!continues(key))
        release();
    if (_held.empty())
        _target = qobject_cast<QWidget *>(watched);
    _held.emplace_back(static_cast<QKeyEvent *>(key.clone()));
    _last = key.timestamp();
    _timer->start(_thresholds.hold);
}

void ScannerInput::take(const QKeyEvent &end) {
    _timer->stop();
    QString code;
    // The releases still to come of the code's keys are dropped with it.
    _unreleased.clear();
    for (const auto &held : _held) {
        if (held->type() == QEvent::KeyPress) {
            code += held->text();
            _unreleased.append(held->key());
        } else {
            _unreleased.removeOne(held->key());
        }
    }
    _unreleased.append(end.key());
    _held.clear();
    _target = nullptr;
    Q_EMIT scanned(code);
}

void ScannerInput::release() {
    _timer->stop();
    if (_held.empty())
        return;
    const std::vector<std::unique_ptr<QKeyEvent>> held = std::exchange(_held, {});
    const QPointer<QWidget> target = std::exchange(_target, nullptr);
    const QPointer<ScannerInput> self(this);
    _releasing = true;
    for (const auto &event : held) {
        // A key may close the page, or its control.
        if (!self || !target)
            break;
        QCoreApplication::sendEvent(target, event.get());
    }
    if (self)
        _releasing = false;
}

} // namespace order_editor
