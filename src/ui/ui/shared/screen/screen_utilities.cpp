/*
 * Sorts window widths into device types and finds the window whose size counts for a widget.
 * Widget queries go through hostWindow(), and width() hands that window's width to the numeric
 * checks. Without a widget it gives NaN, for which each of those checks is false, so the type
 * falls through to desktop.
 */
#include "ui/shared/screen/screen_utilities.h"

#include <QWidget>

#include <cmath>
#include <limits>

QString toString(DeviceType type) {
    switch (type) {
    case DeviceType::mobile:
        return QStringLiteral("DeviceType.mobile");
    case DeviceType::smallTablet:
        return QStringLiteral("DeviceType.smallTablet");
    case DeviceType::tablet:
        return QStringLiteral("DeviceType.tablet");
    case DeviceType::desktop:
        break;
    }
    return QStringLiteral("DeviceType.desktop");
}

QString toString(DeviceOrientation orientation) {
    return orientation == DeviceOrientation::portrait
               ? QStringLiteral("DeviceOrientation.portrait")
               : QStringLiteral("DeviceOrientation.landscape");
}

DeviceType ScreenUtilities::getDeviceType(double w) {
    // Tested from narrow to wide: 650 fails the first check and is a small tablet, while 720 is
    // already a tablet.
    if (isMobile(w))
        return DeviceType::mobile;
    if (isSmallTablet(w))
        return DeviceType::smallTablet;
    if (isTablet(w))
        return DeviceType::tablet;
    return DeviceType::desktop; // also when the width is not known
}

DeviceOrientation ScreenUtilities::getDeviceOrientation(const QWidget *context) {
    if (!context)
        return DeviceOrientation::landscape;
    const QWidget *window = hostWindow(context);
    return getDeviceOrientation(window->width(), window->height());
}

double ScreenUtilities::width(const QWidget *context) {
    if (!context)
        return std::numeric_limits<double>::quiet_NaN();
    return hostWindow(context)->width();
}

QWidget *ScreenUtilities::hostWindow(const QWidget *context) {
    if (!context)
        return nullptr;
    // The climb below ends at the first window that has no parent or is of another type, so a
    // dialog without a parent is its own host.
    QWidget *window = context->window();
    // Dialogs and popups are separate windows here, but they belong to the window
    // that opened them.
    while (window->parentWidget() &&
           (window->windowType() == Qt::Dialog || window->windowType() == Qt::Popup ||
            window->windowType() == Qt::Sheet || window->windowType() == Qt::Tool))
        window = window->parentWidget()->window();
    return window;
}
