/*
 * Slides a bar down from above the window's top edge, holds it for a while and slides it out
 * again, after which it deletes itself. One animation of the position serves both directions, and
 * while a bar is not leaving, the animation's end value doubles as its resting place: newer bars
 * stack by it and a released bar returns to it. The timer that ends the stay starts once the
 * slide-in has finished or a drag is let go, and its timeout or a long enough drag leads to
 * dismiss(). From there _leaving stays set, which keeps the mouse handlers and a second dismissal
 * from disturbing the way out.
 */
#include "ui/shared/feedback/notification_bar.h"

#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/themes/app_theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {
constexpr int dismissDistance = 40; // logical pixels of dragging that send a bar away

QColor foregroundOf(NotificationBar::Kind kind) {
    return kind == NotificationBar::Kind::error ? AppTheme::onErrorBar : AppTheme::onMessageBar;
}
} // namespace

NotificationBar *NotificationBar::display(QWidget *context, Kind kind, const QString &title,
                                          const QString &text) {
    return displayOver(ScreenUtilities::hostWindow(context), kind, title, text);
}

NotificationBar *NotificationBar::displayOver(QWidget *surface, Kind kind, const QString &title,
                                              const QString &text) {
    // Climbs to the top-level widget, so a surface inside a dialog gets its bar on that dialog.
    // Without a surface there is no bar and the caller gets null.
    QWidget *window = surface ? surface->window() : nullptr;
    if (!window)
        return nullptr;
    auto *bar = new NotificationBar(window, kind, title, text);
    bar->show();
    // Raising also moves the bar to the end of the parent's child list, which is the order
    // barsOf() returns and restingY() depends on.
    bar->raise();
    bar->_slide->setDuration(slideInMs);
    bar->_slide->setEasingCurve(QEasingCurve::OutCubic);
    // Starts one bar height above the resting place. With a resting place of 60 and a height of 50
    // the bar travels from y = 10 to y = 60.
    bar->_slide->setStartValue(QPoint(0, bar->restingY() - bar->height()));
    bar->_slide->setEndValue(QPoint(0, bar->restingY()));
    // The same animation later plays the slide-out and this connection is still there then, so the
    // flag keeps the timer from starting again on a bar that is on its way out.
    connect(bar->_slide, &QPropertyAnimation::finished, bar, [bar] {
        if (!bar->_leaving)
            bar->_lifetime.start();
    });
    bar->_slide->start();
    return bar;
}

NotificationBar::NotificationBar(QWidget *window, Kind kind, const QString &title,
                                 const QString &text)
    : QWidget(window)
    , _kind(kind)
    , _title(new QLabel(title, this))
    , _text(new QLabel(text, this))
    , _slide(new QPropertyAnimation(this, "pos", this)) {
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
        // Presses on the texts go through to the bar, so a drag can begin on them too.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    _title->setStyleSheet(color + QStringLiteral(" font-weight: 600; font-size: 16px;"));
    _text->setStyleSheet(color);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(_title);
    texts->addWidget(_text);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(14);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);

    _lifetime.setSingleShot(true);
    _lifetime.setInterval(displayMs);
    connect(&_lifetime, &QTimer::timeout, this, &NotificationBar::dismiss);
    // The bar is a plain child that no layout of the window sizes, so it has to watch the window's
    // resizes itself.
    window->installEventFilter(this);
    // Must come last: the height depends on the finished layout, and displayOver() needs it to
    // place the start of the slide.
    fitWidth();
}

QString NotificationBar::title() const {
    return _title->text();
}

QString NotificationBar::text() const {
    return _text->text();
}

QList<NotificationBar *> NotificationBar::barsOf(QWidget *window) {
    QList<NotificationBar *> bars;
    if (window)
        bars = window->findChildren<NotificationBar *>(QString(), Qt::FindDirectChildrenOnly);
    return bars;
}

// Below the bars that are already shown and not leaving.
int NotificationBar::restingY() const {
    int y = 0;
    for (NotificationBar *other : barsOf(parentWidget())) {
        if (other == this)
            break;
        if (!other->_leaving)
            y = qMax(y, other->_slide->endValue().toPoint().y() + other->height());
    }
    return y;
}

void NotificationBar::fitWidth() {
    const int width = parentWidget()->width();
    // Word wrap makes the height depend on the width, so a narrower window can make the bar
    // taller.
    resize(width, qMax(heightForWidth(width), minimumSizeHint().height()));
}

void NotificationBar::dismiss() {
    if (_leaving)
        return;
    _leaving = true;
    _lifetime.stop();
    _slide->stop();
    _slide->setDuration(slideOutMs);
    _slide->setEasingCurve(QEasingCurve::InCubic);
    _slide->setStartValue(pos());
    // By default the bar leaves upwards, keeping its x, until its whole height is above the
    // window.
    QPoint away(pos().x(), -height());
    // A mostly sideways drag leaves sideways instead: moved by (-35, 5) it goes on to the left by
    // a full width at its present y. Equal distances count as upwards.
    if (_dragging && qAbs(pos().x() - _startPos.x()) > qAbs(pos().y() - _startPos.y()))
        away = QPoint(pos().x() < _startPos.x() ? -width() : width(), pos().y());
    _slide->setEndValue(away);
    // Connected only here, so that the end of the slide-in does not delete the bar.
    connect(_slide, &QPropertyAnimation::finished, this, &QObject::deleteLater);
    _slide->start();
}

bool NotificationBar::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitWidth();
    return QWidget::eventFilter(watched, event);
}

void NotificationBar::mousePressEvent(QMouseEvent *event) {
    if (_leaving)
        return;
    // Stopping in mid-slide does not emit finished, so a bar caught while sliding in has not
    // started its timer; the release does that.
    _slide->stop();
    // Global coordinates, because the bar moves under the pointer and local ones would shift along
    // with it.
    _pressAt = event->globalPosition().toPoint();
    _startPos = pos();
    _dragging = true;
    _lifetime.stop(); // a bar held by the user stays
}

void NotificationBar::mouseMoveEvent(QMouseEvent *event) {
    if (!_dragging || _leaving)
        return;
    const QPoint delta = event->globalPosition().toPoint() - _pressAt;
    move(_startPos + delta);
    // The horizontal and vertical distances are added up, so 25 across and 15 down already make
    // the 40.
    if (delta.manhattanLength() >= dismissDistance)
        dismiss();
}

void NotificationBar::mouseReleaseEvent(QMouseEvent *) {
    if (_leaving)
        return;
    _dragging = false;
    // The end value is still that of the slide-in, so this also completes a slide that the press
    // interrupted.
    move(_slide->endValue().toPoint()); // back to its place
    _lifetime.start();
}

void NotificationBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), _kind == Kind::error ? AppTheme::errorBar : AppTheme::messageBar);
}
