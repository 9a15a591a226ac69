#pragma once

#include <QObject>
#include <QPoint>

#include <chrono>

class QTimer;
class QWidget;

// Tells a press held in place on a widget from a tap: a press (of the mouse, or
// of a finger, which Qt hands to widgets as a press of the mouse) that stays
// within the drag distance for `holdTime` is a hold. The release that ends a
// hold is kept from the widget, so a held button does not click and a held
// table row is not tapped. Qt's own tap-and-hold gesture needs a touch screen
// and grabbing gestures; this works the same for both kinds of press.
class PressAndHold : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds holdTime{500};

    // Watches `target`, and lives as long as it.
    explicit PressAndHold(QWidget *target);

    bool isHolding() const { return _held; }

Q_SIGNALS:
    // A press held at `position` (in the target's coordinates).
    void held(QPoint position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fire();

    QWidget *_target;
    QTimer *_timer;
    QPoint _start;
    bool _held = false;
};
