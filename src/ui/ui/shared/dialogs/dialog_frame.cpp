/*
 * Provides the shared behaviour of the dialogs: placing over a host window, the entrance slide,
 * dimming, focus return and the Enter key. Subclasses supply placement() and corners();
 * globalPlacement() turns the former into screen coordinates for showEvent() and place().
 * eventFilter() listens to the host, the followed content and, when a click outside closes the
 * dialog, the whole application. setVisible() holds and releases the dimming and remembers the
 * control that had the focus, so showing and hiding must pass through it.
 */
#include "ui/shared/dialogs/dialog_frame.h"

#include "platform/time/clock.h"

#include "ui/shared/dialogs/dim_overlay.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/themes/app_theme.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QTextEdit>

namespace {
const char *const mainActionProperty = "mainAction";

// A control that takes typing, where Enter would otherwise mean nothing.
bool takesTyping(const QWidget *widget) {
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    return qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QComboBox *>(widget);
}

bool reachable(const QWidget *widget) {
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}
} // namespace

DialogFrame::DialogFrame(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , _host(ScreenUtilities::hostWindow(parent))
    , _entrance(new QPropertyAnimation(this, "pos", this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("dialogFrame"));
    // Short and without a bounce: the dialog is there to be used at once.
    _entrance->setDuration(
        static_cast<int>(Clock::scaled(std::chrono::milliseconds(entranceMs)).count()));
    _entrance->setEasingCurve(QEasingCurve::OutCubic);
    if (_host)
        _host->installEventFilter(this);
}

DialogFrame::~DialogFrame() {
    // A dialog deleted while it shows does not pass through this class's setVisible(false), so its
    // hold is given back here.
    if (_dimming)
        DimOverlay::release(_host);
}

double DialogFrame::widthShare(double windowWidth) {
    switch (ScreenUtilities::getDeviceType(windowWidth)) {
    case DeviceType::mobile:
        return 0.9;
    case DeviceType::smallTablet:
        return 0.7;
    case DeviceType::tablet:
        return 0.6;
    case DeviceType::desktop:
        break;
    }
    return 0.45;
}

void DialogFrame::setMainAction(QAbstractButton *button) {
    // The mark sits on the button itself, so no dialog is needed at this point; mainAction()
    // searches for it at each call.
    button->setProperty(mainActionProperty, true);
}

QAbstractButton *DialogFrame::mainAction() const {
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        // A disabled button is returned as well; enterInField() checks isEnabled() before it
        // clicks.
        if (button->property(mainActionProperty).toBool() && button->isVisible())
            return button;
    }
    return nullptr;
}

void DialogFrame::keyPressEvent(QKeyEvent *event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && enterInField()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// With fields A and B followed by Save in the tab order, Enter in A moves to B, and Enter in B
// reaches Save and clicks it. The focus chain is a ring, so the walk also ends when it comes back
// to the starting field.
bool DialogFrame::enterInField() {
    QAbstractButton *action = mainAction();
    QWidget *field = focusWidget();
    if (!action || !field || !takesTyping(field) || !isAncestorOf(field))
        return false;
    // The last field is the one after which the focus meets no other field
    // before the main action.
    for (QWidget *next = field->nextInFocusChain(); next && next != field;
         next = next->nextInFocusChain()) {
        if (next == action)
            break;
        if (isAncestorOf(next) && takesTyping(next) && reachable(next)) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // A disabled action still uses up the key, so QDialog does not press a default button instead.
    if (action->isEnabled())
        action->click();
    return true;
}

QWidget *DialogFrame::hostWindow() const {
    return _host;
}

void DialogFrame::setClosesOnOutsideClick() {
    _closesOnOutsideClick = true;
}

void DialogFrame::setVisible(bool visible) {
    if (visible && _closesOnOutsideClick) {
        setWindowModality(Qt::NonModal); // open() asks for a modal one
        qApp->installEventFilter(this);
    } else if (!visible) {
        qApp->removeEventFilter(this);
    }
    // _dimming pairs each hold with one release, however often show or hide is repeated.
    if (visible != _dimming && _host) {
        _dimming = visible;
        if (visible)
            DimOverlay::hold(_host);
        else
            DimOverlay::release(_host);
    }
    // Read before QDialog shows the window, which can move the focus. A second show while visible
    // must not replace the opener with a field of this dialog.
    if (visible && !isVisible())
        _opener = QApplication::focusWidget();
    QDialog::setVisible(visible);
    // The focus goes back where it was when the dialog opened (the field that
    // opened a picker), unless that control has gone from the screen.
    if (!visible && _opener && _opener->isVisible() && _opener->isEnabled()) {
        _opener->activateWindow();
        _opener->setFocus(Qt::OtherFocusReason);
    }
}

QWidget *DialogFrame::scrollable(QWidget *content) {
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab stops at the content's controls
    scroll->setStyleSheet(AppTheme::scrollAreaGround(QStringLiteral("transparent")));
    scroll->setWidget(content);
    return scroll;
}

// The minimum size hint is a floor: a content that wants 80 but has a minimum of 120 gets 120.
int DialogFrame::neededHeight(const QWidget *content, int width) {
    const int wanted = content->hasHeightForWidth() ? content->heightForWidth(width)
                                                    : content->sizeHint().height();
    return qMax(wanted, content->minimumSizeHint().height());
}

QRect DialogFrame::globalPlacement() const {
    if (!_host)
        return geometry();
    // With a host at (100, 50), a placement at (440, 200) in host coordinates becomes (540, 250)
    // on the screen; the size is unchanged.
    const QRect host(_host->mapToGlobal(QPoint(0, 0)), _host->size());
    return placement(QRect(QPoint(0, 0), host.size())).translated(host.topLeft());
}

void DialogFrame::place() {
    // A running entrance would otherwise carry on to its old end position.
    if (_entrance->state() == QAbstractAnimation::Running)
        _entrance->stop();
    setGeometry(globalPlacement());
}

void DialogFrame::followContent(QWidget *content) {
    _followed = content;
    content->installEventFilter(this);
}

void DialogFrame::showEvent(QShowEvent *event) {
    const QRect target = globalPlacement();
    // The geometry is set before QDialog's own handler, which would place a dialog that has no
    // position yet.
    setGeometry(target);
    QDialog::showEvent(event);
    const QPoint offset = entranceOffset();
    if (!offset.isNull()) {
        _entrance->setStartValue(target.topLeft() + offset);
        _entrance->setEndValue(target.topLeft());
        move(target.topLeft() + offset);
        _entrance->start();
    }
}

bool DialogFrame::eventFilter(QObject *watched, QEvent *event) {
    // The press lands on a widget of the window beneath: close, and let it go no
    // further. Presses in the dialog and its own pickers pass.
    if (_closesOnOutsideClick && event->type() == QEvent::MouseButtonPress && isVisible()) {
        // An application filter sees events for objects that are not widgets too; the cast gives
        // null for those and they pass.
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && _host && widget->window() == _host) {
            close();
            return true;
        }
    }
    // Layout requests that leave the needed size as it is are ignored, so they do not cut the
    // entrance short.
    if (watched == _followed && event->type() == QEvent::LayoutRequest && isVisible() &&
        globalPlacement().size() != size())
        place();
    if (watched == _host && isVisible() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        place();
    return QDialog::eventFilter(watched, event);
}

void DialogFrame::paintEvent(QPaintEvent *) {
    // Opaque: the mask gives the corners.
    QPainter(this).fillRect(rect(), QApplication::palette().color(QPalette::Window));
}

void DialogFrame::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    const Corners c = corners();
    // The mask is cut for the present size and so is made again at each resize. With all corners
    // zero it is cleared, since an old mask would go on clipping the dialog.
    if (c.topLeft || c.topRight || c.bottomRight || c.bottomLeft)
        setMask(WindowShape::region(rect(), c));
    else
        clearMask();
}
