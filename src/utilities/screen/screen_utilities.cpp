/*
 * Sorts a window into a device type by its width and an orientation by its size, and names both as
 * text. Sizes are those of the top-level window holding the given widget, not of the widget
 * itself, and a null widget has an answer of its own in each lookup.
 */
#include "utilities/screen/screen_utilities.h"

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
    // Desktop leaves the switch and ends here, so a value outside the listed cases also gets a
    // name.
    return QStringLiteral("DeviceType.desktop");
}

QString toString(DeviceOrientation orientation) {
    return orientation == DeviceOrientation::portrait ? QStringLiteral("DeviceOrientation.portrait")
                                                      : QStringLiteral("DeviceOrientation.landscape");
}

// The first test that holds decides, so their order matters if ranges overlap. The fall-through
// for an unknown width needs all three to be false for NaN.
DeviceType ScreenUtilities::getDeviceType(double w) {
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
    // window() gives the widget itself when it has no parent window, so it isn't null here.
    const QWidget *window = context->window();
    return getDeviceOrientation(window->width(), window->height());
}

double ScreenUtilities::width(const QWidget *context) {
    // NaN marks "not known", where 0 would read as a very narrow window.
    if (!context)
        return std::numeric_limits<double>::quiet_NaN();
    return context->window()->width();
}
