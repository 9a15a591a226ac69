#pragma once

#include <QObject>

// Keeps the mouse wheel from changing a choice or a number by accident: over a
// closed drop-down, a spin box or a date field, the wheel scrolls the nearest
// scrolling area that holds the control (a form, a table) and never changes
// the control's value. An open drop-down's list still scrolls as usual.
class WheelGuard : public QObject {
    Q_OBJECT
public:
    // Guards every control of the application; once is enough.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
