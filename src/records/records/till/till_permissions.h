#pragma once

#include <QString>

// This computer's till settings tab (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString tillSettings = QStringLiteral("/settings/till");
} // namespace RoutePaths
