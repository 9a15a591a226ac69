#include "ui/shared/themes/touch_targets.h"

#include "ui/shared/screen/screen_utilities.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QInputDevice>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
// The sizes a control had before the rule widened them, and those it set.
constexpr const char *ownSizes = "touchTargetOwnSizes";
constexpr const char *setSizes = "touchTargetSetSizes";
// Whether the rule applied to a window when its controls were last fitted.
constexpr const char *windowApplies = "touchTargetsApply";

QVariantList sizesOf(const QWidget *widget) {
    return {widget->minimumSize(), widget->maximumSize()};
}

void setSizesOf(QWidget *widget, const QSize &least, const QSize &largest) {
    if (widget->minimumSize() != least)
        widget->setMinimumSize(least);
    if (widget->maximumSize() != largest)
        widget->setMaximumSize(largest);
}

// Parts of a composite control (a spin box's field, a calendar's buttons, a
// tab bar's arrows, a field's icons), sized by their owner.
bool isPart(const QWidget *widget) {
    const QWidget *owner = widget->parentWidget();
    return owner &&
           (qobject_cast<const QAbstractSpinBox *>(owner) ||
            qobject_cast<const QLineEdit *>(owner) || qobject_cast<const QComboBox *>(owner) ||
            owner->inherits("QTabBar") || owner->inherits("QCalendarWidget"));
}

// What a finger presses: buttons of every kind, drop-downs, date fields.
bool isPressable(const QWidget *widget) {
    return qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || widget->inherits("QDateTimeEdit");
}

void fitAll(QWidget *window) {
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (TouchTargets::isTarget(widget))
            TouchTargets::fit(widget);
    }
}
} // namespace

bool TouchTargets::isTarget(const QWidget *widget) {
    return widget && !widget->isWindow() && !isPart(widget) && isPressable(widget);
}

bool TouchTargets::hasTouchScreen() {
    const QList<const QInputDevice *> devices = QInputDevice::devices();
    return std::any_of(devices.cbegin(), devices.cend(), [](const QInputDevice *device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

bool TouchTargets::applies(const QWidget *widget) {
    // The rule is a part of the theme: widgets shown without one keep their sizes.
    return isInstalled() && (ScreenUtilities::isMobile(widget) || hasTouchScreen());
}

void TouchTargets::fit(QWidget *widget) {
    fit(widget, applies(widget));
}

void TouchTargets::fitWithin(QWidget *made, const QWidget *context) {
    const bool now = applies(context);
    QList<QWidget *> controls = made->findChildren<QWidget *>();
    controls.prepend(made);
    for (QWidget *control : std::as_const(controls)) {
        // `made` may have no parent yet, which makes it a window of its own.
        if (isTarget(control) || (control == made && isPressable(made)))
            fit(control, now);
    }
    // Hidden widgets do not tell their layouts of a new size: measured anew.
    for (QWidget *control : std::as_const(controls)) {
        if (control->layout())
            control->layout()->invalidate();
    }
}

void TouchTargets::fit(QWidget *widget, bool enlarge) {
    const QVariant own = widget->property(ownSizes);
    // Never enlarged, nothing to give back: every control shown on a desktop
    // window comes here.
    if (!enlarge && !own.isValid())
        return;
    const QVariantList now = sizesOf(widget);
    // A view that set other sizes since the rule last did has the last word on
    // what its control's own sizes are.
    const bool changedByView = own.isValid() && widget->property(setSizes).toList() != now;
    if (!enlarge) {
        if (own.isValid() && !changedByView) {
            const QVariantList sizes = own.toList();
            setSizesOf(widget, sizes.at(0).toSize(), sizes.at(1).toSize());
        }
        widget->setProperty(ownSizes, QVariant());
        widget->setProperty(setSizes, QVariant());
        return;
    }
    if (!own.isValid() || changedByView)
        widget->setProperty(ownSizes, now);
    // A control with no least size of its own is never drawn below its least
    // hint (a chip's whole text): an explicit least size would replace it.
    QSize least = widget->minimumSize();
    const QSize hint = widget->minimumSizeHint();
    if (least.width() == 0)
        least.setWidth(hint.width());
    if (least.height() == 0)
        least.setHeight(hint.height());
    least = least.expandedTo(QSize(minimum, minimum));
    setSizesOf(widget, least, widget->maximumSize().expandedTo(least));
    widget->setProperty(setSizes, sizesOf(widget));
}

bool TouchTargets::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Resize)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    if (widget->isWindow()) {
        if (type == QEvent::Resize)
            refitLater(widget);
        return false;
    }
    if (!isTarget(widget))
        return false;
    if (type == QEvent::Show) {
        fit(widget);
    } else if ((widget->width() < minimum || widget->height() < minimum) && applies(widget)) {
        // A view set its control smaller as it was shown or resized: fitted
        // again once the view has done.
        QTimer::singleShot(0, widget, [widget] { fit(widget); });
    }
    return false;
}

void TouchTargets::refitLater(QWidget *window) {
    const bool now = applies(window);
    const QVariant before = window->property(windowApplies);
    if (before.isValid() && before.toBool() == now)
        return;
    window->setProperty(windowApplies, now);
    if (!before.isValid() && !now)
        return; // nothing was widened yet
    // After the views, which answer the same resize by setting their sizes.
    QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
        if (!window)
            return;
        for (QWidget *shown : QApplication::topLevelWidgets()) {
            if (shown == window || ScreenUtilities::hostWindow(shown) == window)
                fitAll(shown);
        }
    });
}
