#pragma once

#include <QString>

class QWidget;

enum class DeviceType { mobile, smallTablet, tablet, desktop };
enum class DeviceOrientation { portrait, landscape };

QString toString(DeviceType type);               // "DeviceType.mobile"
QString toString(DeviceOrientation orientation); // "DeviceOrientation.portrait"

// The width classes that views choose their layout by, from the width of the
// window that holds the given widget at the moment of the call (a dialog counts
// as part of the window it was opened from). A width that is
// not known (no widget, or NaN) belongs to no class, and its type is desktop.
class ScreenUtilities {
public:
    static constexpr double smallTabletWidth = 600;
    static constexpr double tabletWidth = 720;
    static constexpr double desktopWidth = 950;

    static bool isMobile(const QWidget *context) { return isMobile(width(context)); }
    static bool isSmallTablet(const QWidget *context) { return isSmallTablet(width(context)); }
    static bool isTablet(const QWidget *context) { return isTablet(width(context)); }
    static bool isDesktop(const QWidget *context) { return isDesktop(width(context)); }
    // Mobile or small tablet: too narrow for a page's side-by-side columns.
    static bool isNarrow(const QWidget *context) { return isNarrow(width(context)); }
    static DeviceType getDeviceType(const QWidget *context) {
        return getDeviceType(width(context));
    }
    static DeviceOrientation getDeviceOrientation(const QWidget *context);

    static bool isMobile(double w) { return w < smallTabletWidth; }
    static bool isSmallTablet(double w) { return w >= smallTabletWidth && w < tabletWidth; }
    static bool isTablet(double w) { return w >= tabletWidth && w < desktopWidth; }
    static bool isDesktop(double w) { return w >= desktopWidth; }
    static bool isNarrow(double w) { return w < tabletWidth; }
    static DeviceType getDeviceType(double w);
    static DeviceOrientation getDeviceOrientation(double w, double h) {
        return w <= h ? DeviceOrientation::portrait : DeviceOrientation::landscape;
    }

    // The logical width of the context's window, NaN when there is none.
    static double width(const QWidget *context);
    // The application window that shows `context`: for a widget inside a dialog,
    // the window the dialog was opened from.
    static QWidget *hostWindow(const QWidget *context);
};
