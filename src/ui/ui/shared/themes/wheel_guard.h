#pragma once

#include "ui/shared/themes/app_wide_filter.h"

// Keeps the mouse wheel from changing a choice or a number by accident: over a
// closed drop-down, a spin box or a date field, the wheel scrolls the nearest
// scrolling area that holds the control (a form, a table) and never changes
// the control's value. An open drop-down's list still scrolls as usual.
class WheelGuard : public AppWideFilter<WheelGuard> {
    Q_OBJECT
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
