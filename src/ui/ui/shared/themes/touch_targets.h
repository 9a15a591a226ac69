#pragma once

#include "ui/shared/themes/app_wide_filter.h"

class QWidget;

// Targets a finger can hit: on a phone-wide window (ScreenUtilities::isMobile)
// or wherever a touch screen is attached, every button, tool button, check box,
// radio button, drop-down and date field is at least `minimum` logical pixels
// high and wide. A mouse on a wider window keeps the sizes the views chose.
//
// A control keeps its own least and largest sizes; the rule only widens them
// while it applies and gives them back when the window grows wide again, unless
// the view has set other sizes since. It is checked when a control is shown,
// when a view sets it smaller, and when a window crosses the phone width. It
// applies only once installed (install(), with a theme: AppTheme::apply).
class TouchTargets : public AppWideFilter<TouchTargets> {
    Q_OBJECT
public:
    static constexpr int minimum = 44;

    // Whether `widget` is a control the rule enlarges.
    static bool isTarget(const QWidget *widget);
    // Whether the rule applies to the window that shows `widget`.
    static bool applies(const QWidget *widget);
    // Whether a touch screen is among the input devices.
    static bool hasTouchScreen();

    // Gives `widget` the least size the rule asks for now, or its own back.
    static void fit(QWidget *widget);
    // Fits the controls of `made` (it included), not shown yet, as the window
    // of `context` asks: what is measured before it is shown (a table's cells)
    // then has the size it will show with.
    static void fitWithin(QWidget *made, const QWidget *context);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void fit(QWidget *widget, bool enlarge);
    // Fits every control of the windows shown from `window` once the views
    // have answered its new width.
    void refitLater(QWidget *window);
};
