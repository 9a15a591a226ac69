/*
 * Keeps a frameless dialog in its place over a host window, dims that window while the dialog is
 * visible and slides the dialog in. Showing runs through setVisible, which settles modality and
 * dimming, and then showEvent, which sets the geometry and starts the entrance. After that
 * eventFilter reacts to the host, the followed content and outside presses, and calls place when
 * the dialog has to move or change size.
 */
#include "ui/shared/dialogs/dialog_frame.h"

#include "platform/time/clock.h"

#include "ui/shared/dialogs/dim_overlay.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/themes/app_theme.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>

DialogFrame::DialogFrame(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , _host(ScreenUtilities::hostWindow(parent))
    , _entrance(new QPropertyAnimation(this, "pos", this)) {
    // Closing deletes the dialog, so a pointer to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("dialogFrame"));
    // Short and without a bounce: the dialog is there to be used at once.
    _entrance->setDuration(
        static_cast<int>(Clock::scaled(std::chrono::milliseconds(entranceMs)).count()));
    _entrance->setEasingCurve(QEasingCurve::OutCubic);
    if (_host)
        _host->installEventFilter(this);
}

// Covers a dialog destroyed while still visible, which would otherwise leave its hold on the
// overlay. _dimming is set only when there is a host, so _host needs no test of its own.
DialogFrame::~DialogFrame() {
    if (_dimming)
        DimOverlay::release(_host);
}

// The narrower the class of the window, the larger the share: a window of 1600 that counts as
// desktop gives 1600 * 0.45 = 720.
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

QWidget *DialogFrame::hostWindow() const {
    return _host;
}

void DialogFrame::setClosesOnOutsideClick() {
    _closesOnOutsideClick = true;
}

void DialogFrame::setVisible(bool visible) {
    if (visible && _closesOnOutsideClick) {
        setWindowModality(Qt::NonModal); // open() asks for a modal one
        // The filter sits on the application because the presses to catch go to widgets of another
        // window.
        qApp->installEventFilter(this);
    } else if (!visible) {
        qApp->removeEventFilter(this);
    }
    // _dimming pairs each hold with one release, even when setVisible is called twice with the
    // same value.
    if (visible != _dimming && _host) {
        _dimming = visible;
        if (visible)
            DimOverlay::hold(_host);
        else
            DimOverlay::release(_host);
    }
    QDialog::setVisible(visible);
}

QWidget *DialogFrame::scrollable(QWidget *content) {
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(AppTheme::scrollAreaGround(QStringLiteral("transparent")));
    scroll->setWidget(content);
    return scroll;
}

// Content whose height depends on its width, such as wrapped text, is asked for the height at
// `width`; its minimum hint is the lower bound in either case.
int DialogFrame::neededHeight(const QWidget *content, int width) {
    const int wanted = content->hasHeightForWidth() ? content->heightForWidth(width)
                                                    : content->sizeHint().height();
    return qMax(wanted, content->minimumSizeHint().height());
}

// `placement` works with the host's corner as the origin, and the result is then moved to the
// screen. With the host at (200, 100), a placement at (50, 40) becomes (250, 140).
QRect DialogFrame::globalPlacement() const {
    if (!_host)
        return geometry();
    const QRect host(_host->mapToGlobal(QPoint(0, 0)), _host->size());
    return placement(QRect(QPoint(0, 0), host.size())).translated(host.topLeft());
}

void DialogFrame::place() {
    // A running entrance would go on setting the position and pull the dialog to its old target.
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
    setGeometry(target);
    QDialog::showEvent(event);
    const QPoint offset = entranceOffset();
    if (!offset.isNull()) {
        _entrance->setStartValue(target.topLeft() + offset);
        _entrance->setEndValue(target.topLeft());
        // Moved to the start by hand, so that the dialog does not appear at its target before the
        // animation begins.
        move(target.topLeft() + offset);
        _entrance->start();
    }
}

bool DialogFrame::eventFilter(QObject *watched, QEvent *event) {
    // The press lands on a widget of the window beneath: close, and let it go no
    // further. Presses in the dialog and its own pickers pass.
    if (_closesOnOutsideClick && event->type() == QEvent::MouseButtonPress && isVisible()) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        // Pickers are windows of their own, so their window() is not the host and their presses
        // pass.
        if (widget && _host && widget->window() == _host) {
            close();
            return true;
        }
    }
    // A layout request that leaves the wanted size as it is changes nothing, which keeps placing
    // from setting off itself again.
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

// The mask is cut for one size, so it is made again at each resize; with all four corners zero it
// is removed.
void DialogFrame::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    const Corners c = corners();
    if (c.topLeft || c.topRight || c.bottomRight || c.bottomLeft)
        setMask(WindowShape::region(rect(), c));
    else
        clearMask();
}
