#pragma once

#include <QMap>
#include <QString>

// Positions of the navigation rail's items and of the settings tabs, mapped to the
// route each one opens; they are matched against the granted routes.
class AppRoutes {
public:
    static const QMap<int, QString> &homeEnumToRoute();     // 0 "/home/dashboard" .. 8
    static const QMap<int, QString> &settingsEnumToRoute(); // 0 "/settings" .. 12
};
