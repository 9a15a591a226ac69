/*
 * Shows notices as bars stacked at the top of a window. displayOver() builds a bar, has restack()
 * give it its place and slides it in; afterwards a message bar starts its timer, while an error
 * bar stays until dismissed. The shared state lies on the window: its direct children are the list
 * of bars, and a property remembers its own top margin. When a bar comes, goes or changes height,
 * restack() places the others anew and moves the window's content to match.
 */
#include "ui/shared/feedback/notification_bar.h"

#include "platform/localization/i18n.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/themes/app_theme.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int dismissDistance = 40; // logical pixels of dragging that send a bar away

QColor foregroundOf(NotificationBar::Kind kind) {
    return kind == NotificationBar::Kind::error ? AppTheme::onErrorBar : AppTheme::onMessageBar;
}

// The text with places to break a line after each folder and underscore: a
// file's path wraps within a narrow window instead of being cut.
QString breakable(const QString &text) {
    QString shown;
    for (const QChar c : text) {
        // For "logs/app_1" a mark follows the slash and the underscore. The result is for display
        // only; _plain keeps the text without marks for comparing and for screen readers.
        shown += c;
        if (c == u'/' || c == u'\\' || c == u'_')
            shown += QChar(0x200B); // a zero-width space
    }
    return shown;
}

// Screen readers hear a bar as an alert, which they read out when it comes.
QAccessibleInterface *alertFor(const QString &className, QObject *object) {
    if (className == QLatin1String("NotificationBar") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    // Null leaves the object to the other accessibility factories.
    return nullptr;
}
} // namespace

NotificationBar *NotificationBar::display(QWidget *context, Kind kind, const QString &title,
                                          const QString &text) {
    return displayOver(ScreenUtilities::hostWindow(context), kind, title, text);
}

NotificationBar *NotificationBar::displayOver(QWidget *surface, Kind kind, const QString &title,
                                              const QString &text) {
    // Bars hang on the top-level window, even when the surface is a widget inside it.
    QWidget *window = surface ? surface->window() : nullptr;
    if (!window)
        return nullptr;
    auto *bar = new NotificationBar(window, kind, title, text);
    bar->show();
    bar->raise();
    // Has to run before the slide is set up, since it works out the _restingY used below.
    restack(window);
    bar->_slide->setDuration(slideInMs);
    bar->_slide->setEasingCurve(QEasingCurve::OutCubic);
    // A bar 60 high that rests at 120 slides from 60 down to 120.
    bar->_slide->setStartValue(QPoint(0, bar->_restingY - bar->height()));
    bar->_slide->setEndValue(QPoint(0, bar->_restingY));
    connect(bar->_slide, &QPropertyAnimation::finished, bar, [bar] {
        // dismiss() uses the same animation, so this also runs at the end of the slide out, where
        // no timer may start. _lasting is read only now, so stayUntilDismissed() still counts
        // during the slide in.
        if (!bar->_leaving && !bar->_lasting)
            bar->_lifetime.start();
    });
    bar->_slide->start();
    bar->announce();
    return bar;
}

NotificationBar *NotificationBar::report(QWidget *context, quint64 burst, const QString &title,
                                         const QString &text, const QString &action) {
    QWidget *window = ScreenUtilities::hostWindow(context);
    const QList<NotificationBar *> bars = barsOf(window);
    const auto showing = [&](const std::function<bool(const NotificationBar *)> &same) {
        for (NotificationBar *bar : bars) {
            if (!bar->_leaving && bar->_kind == Kind::error && same(bar))
                return bar;
        }
        return static_cast<NotificationBar *>(nullptr);
    };
    // Reports of one burst share a bar: a later one replaces the text and the action, while the
    // title stays. A burst of 0 belongs to no group and matches nothing here.
    if (NotificationBar *bar = showing(
            [burst](const NotificationBar *b) { return burst != 0 && b->_burst == burst; })) {
        bar->_action = action;
        bar->setText(text);
        return bar;
    }
    // The same failure again, later: the bar still up says it once more.
    NotificationBar *bar =
        showing([&](const NotificationBar *b) { return b->title() == title && b->text() == text; });
    if (bar)
        bar->announce();
    else
        bar = displayOver(window, Kind::error, title, text);
    if (bar) {
        // A reused bar takes over the new burst and action too, so that the next report of that
        // burst and a later withdraw() find it.
        bar->_burst = burst;
        bar->_action = action;
    }
    return bar;
}

void NotificationBar::withdraw(QWidget *context, const QString &action) {
    if (action.isEmpty())
        return;
    for (NotificationBar *bar : barsOf(ScreenUtilities::hostWindow(context))) {
        // A bar already on its way out may match as well; dismiss() returns at once for it.
        if (bar->_kind == Kind::error && bar->_action == action)
            bar->dismiss();
    }
}

NotificationBar::NotificationBar(QWidget *window, Kind kind, const QString &title,
                                 const QString &text)
    : QWidget(window)
    , _kind(kind)
    , _title(new QLabel(title, this))
    , _text(new QLabel(this))
    , _plain(text)
    , _close(new QToolButton(this))
    , _slide(new QPropertyAnimation(this, "pos", this))
    , _lasting(kind == Kind::error) {
    // A static local is initialised once, so the factory is installed with the first bar and not
    // again for each one.
    static const bool alertsInstalled = [] {
        QAccessible::installFactory(alertFor);
        return true;
    }();
    Q_UNUSED(alertsInstalled)
    setObjectName(kind == Kind::error ? QStringLiteral("errorBar") : QStringLiteral("messageBar"));
    setAttribute(Qt::WA_StyledBackground, false);
    const QColor foreground = foregroundOf(kind);
    const QString color =
        QStringLiteral("color: %1; background: transparent;").arg(foreground.name());

    auto *icon = new QLabel(this);
    icon->setPixmap(SvgPictures::tinted(kind == Kind::error
                                            ? QStringLiteral(":/assets/icons/error.svg")
                                            : QStringLiteral(":/assets/icons/lightbulb.svg"),
                                        foreground, 28));
    icon->setStyleSheet(QStringLiteral("background: transparent;"));
    for (QLabel *label : {_title, _text}) {
        // Server answers and failure texts reach these labels: never as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        // Presses on the text go through to the bar, so a drag can start there as well.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    _text->setText(breakable(text));
    _text->setMinimumWidth(1); // it wraps, never widens the bar
    _title->setStyleSheet(color + QStringLiteral(" font-weight: 600; font-size: 16px;"));
    _text->setStyleSheet(color);

    _close->setObjectName(QStringLiteral("dismissButton"));
    _close->setIcon(
        SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/close.svg"), foreground, 20));
    _close->setIconSize(QSize(20, 20));
    _close->setToolTip(i18n("Close"));
    _close->setAccessibleName(i18n("Close"));
    _close->setCursor(Qt::PointingHandCursor);
    _close->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none;"
                                         " padding: 6px; border-radius: 16px; }"
                                         "QToolButton:hover { background: rgba(0, 0, 0, 40); }"));
    connect(_close, &QToolButton::clicked, this, &NotificationBar::dismiss);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(_title);
    texts->addWidget(_text);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 10, 14);
    row->setSpacing(14);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    row->addWidget(_close, 0, Qt::AlignTop);

    _lifetime.setSingleShot(true);
    _lifetime.setInterval(displayMs);
    connect(&_lifetime, &QTimer::timeout, this, &NotificationBar::dismiss);
    window->installEventFilter(this);
    // Comes after the layout is filled, because the height for a width is taken from it.
    fitWidth();
}

QString NotificationBar::title() const {
    return _title->text();
}

QString NotificationBar::text() const {
    return _plain;
}

void NotificationBar::setText(const QString &text) {
    if (text == _plain)
        return;
    _plain = text;
    _text->setText(breakable(text));
    // The new height has to be known before restack() places the bars below this one.
    fitWidth();
    restack(parentWidget());
    announce();
}

void NotificationBar::stayUntilDismissed() {
    _lasting = true;
    _lifetime.stop();
}

void NotificationBar::announce() {
    // Name and description are set before the alert goes out, so that a screen reader answering it
    // finds the current text.
    setAccessibleName(title());
    setAccessibleDescription(text());
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    Q_EMIT announced(title(), text());
}

QList<NotificationBar *> NotificationBar::barsOf(QWidget *window) {
    QList<NotificationBar *> bars;
    // A new bar joins at the end of the child list, so the older ones keep their places above it.
    if (window)
        bars = window->findChildren<NotificationBar *>(QString(), Qt::FindDirectChildrenOnly);
    return bars;
}

void NotificationBar::restack(QWidget *window) {
    int y = 0;
    for (NotificationBar *bar : barsOf(window)) {
        // A bar sliding out takes up no height, so the bars below move up while it is still
        // visible.
        if (bar->_leaving)
            continue;
        if (bar->_restingY != y) {
            bar->_restingY = y;
            // A running slide is led to the new place instead of being cut short. A bar held by
            // the user only has its _restingY changed, and mouseReleaseEvent() moves it there.
            if (bar->_slide->state() == QAbstractAnimation::Running)
                bar->_slide->setEndValue(QPoint(0, y));
            else if (!bar->_dragging)
                bar->move(0, y);
        }
        // Bars 60 and 80 high rest at 0 and 60 and need 140 in all; when the first leaves, the
        // second goes to 0 and the room shrinks to 80.
        y += bar->height();
    }
    makeRoom(window, y);
}

void NotificationBar::makeRoom(QWidget *window, int height) {
    // The bars take their room at the top of the window rather than lying
    // over what is there: its content moves down by their height, so no bar
    // covers a control, a page's header or the connection's sign.
    static const char *const ownTop = "notificationBarsOwnTop";
    if (!window)
        return;
    QMargins margins = window->contentsMargins();
    QVariant own = window->property(ownTop);
    // The window's own margin is stored once, before any bar has added to it. With an own margin
    // of 10 and bars of 140 the top becomes 150, and it returns to 10 when the last bar goes;
    // reading it anew each time would add up the heights.
    if (!own.isValid()) {
        own = margins.top();
        window->setProperty(ownTop, own);
    }
    margins.setTop(own.toInt() + height);
    if (margins != window->contentsMargins())
        window->setContentsMargins(margins);
}

void NotificationBar::fitWidth() {
    const int width = parentWidget()->width();
    // The text wraps, so a narrower window makes the bar higher; the minimum size is the lower
    // limit.
    resize(width, qMax(heightForWidth(width), minimumSizeHint().height()));
}

void NotificationBar::dismiss() {
    if (_leaving)
        return;
    // Set first, so that a second call returns and the restack() below leaves this bar out.
    _leaving = true;
    _lifetime.stop();
    _slide->stop();
    _slide->setDuration(slideOutMs);
    _slide->setEasingCurve(QEasingCurve::InCubic);
    _slide->setStartValue(pos());
    QPoint away(pos().x(), -height());
    // A bar pulled 50 to the right and 10 down leaves by the right edge. With no drag, or one that
    // is mainly vertical, it leaves upwards.
    if (_dragging && qAbs(pos().x() - _startPos.x()) > qAbs(pos().y() - _startPos.y()))
        away = QPoint(pos().x() < _startPos.x() ? -width() : width(), pos().y());
    _slide->setEndValue(away);
    // Connected only now, so that the end of the slide in does not delete the bar. The deletion is
    // deferred because the signal comes from the bar's own animation.
    connect(_slide, &QPropertyAnimation::finished, this, &QObject::deleteLater);
    _slide->start();
    // The bars below close up.
    restack(parentWidget());
}

bool NotificationBar::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        fitWidth();
        restack(parentWidget());
    }
    return QWidget::eventFilter(watched, event);
}

void NotificationBar::mousePressEvent(QMouseEvent *event) {
    if (_leaving)
        return;
    // Stopping early sends no finished signal, so for a bar caught while sliding in the timer is
    // started by mouseReleaseEvent().
    _slide->stop();
    _pressAt = event->globalPosition().toPoint();
    _startPos = pos();
    _dragging = true;
    _lifetime.stop(); // a bar held by the user stays
}

void NotificationBar::mouseMoveEvent(QMouseEvent *event) {
    if (!_dragging || _leaving)
        return;
    // Measured in screen coordinates, because positions within the bar would shift as it moves
    // along with the pointer.
    const QPoint delta = event->globalPosition().toPoint() - _pressAt;
    move(_startPos + delta);
    // The distance is the sum of both directions: 25 across and 15 down make 40 and are enough.
    if (delta.manhattanLength() >= dismissDistance)
        dismiss();
}

void NotificationBar::mouseReleaseEvent(QMouseEvent *) {
    // A drag that has sent the bar away ends here too; moving it back would disturb its slide out.
    if (_leaving)
        return;
    _dragging = false;
    move(0, _restingY); // back to its place
    // The time starts over in full after a bar has been held.
    if (!_lasting)
        _lifetime.start();
}

void NotificationBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), _kind == Kind::error ? AppTheme::errorBar : AppTheme::messageBar);
}
