/*
 * Filters the events of a widget and of the window that hosts it, and runs the callback from both.
 * The host is looked up again at each Show, not when the widget is reparented.
 */
#include "ui/shared/screen/host_window_watch.h"

#include "ui/shared/screen/screen_utilities.h"

#include <QEvent>
#include <QWidget>

HostWindowWatch::HostWindowWatch(QWidget *widget, std::function<void()> changed)
    : QObject(widget)
    , _widget(widget)
    , _changed(std::move(changed)) {
    _widget->installEventFilter(this);
}

void HostWindowWatch::follow() {
    QWidget *window = ScreenUtilities::hostWindow(_widget);
    if (window == _window)
        return;
    if (_window)
        _window->removeEventFilter(this);
    _window = window;
    if (_window && _window != _widget)
        _window->installEventFilter(this);
}

bool HostWindowWatch::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _widget && event->type() == QEvent::Show) {
        // Comes before the callback, so that later resizes are heard from the current host.
        follow();
        _changed();
    } else if (watched == _window && watched != _widget && event->type() == QEvent::Resize) {
        _changed();
    }
    return QObject::eventFilter(watched, event);
}
