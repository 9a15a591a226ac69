#pragma once

#include <QString>

// The statistics page's path and action key (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString dashboard = QStringLiteral("/home/dashboard");
} // namespace RoutePaths

namespace ActionKeys::Dashboard {
inline const QString userFilter = QStringLiteral("Action/dashboard/userFilter");
} // namespace ActionKeys::Dashboard
