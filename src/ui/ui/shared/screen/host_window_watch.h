#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Tells a widget that the window showing it may have changed its width class or
// orientation: `changed` runs each time the widget is shown and whenever that
// window (ScreenUtilities::hostWindow) is resized. The watch follows the widget
// into another window and ends with it.
class HostWindowWatch : public QObject {
    Q_OBJECT
public:
    HostWindowWatch(QWidget *widget, std::function<void()> changed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget *_widget;
    std::function<void()> _changed;
    QPointer<QWidget> _window;
};
