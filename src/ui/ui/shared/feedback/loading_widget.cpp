/*
 * Shows a progress circle above a caption and sizes the circle from the host window. follow() runs
 * at construction, when the widget is shown and when the watched window is resized; it moves the
 * event filter over if the host window has changed, then computes the side again.
 */
#include "ui/shared/feedback/loading_widget.h"

#include "platform/localization/i18n.h"
#include "ui/shared/feedback/progress_circle.h"
#include "ui/shared/screen/screen_utilities.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

LoadingWidget::LoadingWidget(QWidget *parent)
    : QWidget(parent)
    , _circle(new ProgressCircle(this))
    , _label(new QLabel(i18n("loading"), this)) {
    _label->setTextFormat(Qt::PlainText);
    _label->setAlignment(Qt::AlignCenter);
    _label->setStyleSheet(QStringLiteral("font-size: 16pt;"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_circle, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(_label, 0, Qt::AlignHCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    follow();
}

int LoadingWidget::circleSide(int windowWidth, int windowHeight) {
    const bool portrait = ScreenUtilities::getDeviceOrientation(windowWidth, windowHeight) ==
                          DeviceOrientation::portrait;
    // A landscape window 1200 wide gives 120, and so does a portrait one 600 wide.
    return qRound(windowWidth * (portrait ? 0.2 : 0.1));
}

void LoadingWidget::showEvent(QShowEvent *event) {
    // The widget may have been moved into another window since it was built.
    follow();
    QWidget::showEvent(event);
}

bool LoadingWidget::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _window && event->type() == QEvent::Resize)
        follow();
    return QWidget::eventFilter(watched, event);
}

// Sizes the circle from the window that shows the widget, and watches that
// window for resizes (it may change when the widget is put in a dialog).
void LoadingWidget::follow() {
    QWidget *window = ScreenUtilities::hostWindow(this);
    if (window != _window) {
        if (_window)
            _window->removeEventFilter(this);
        _window = window;
        // A widget that is its own window is left out, or the circle would be sized from a window
        // that is itself laid out around the circle.
        if (_window && _window != this)
            _window->installEventFilter(this);
    }
    if (_window && _window != this) {
        const int side = circleSide(_window->width(), _window->height());
        _circle->setFixedSize(side, side);
    }
}
