#pragma once

#include <QString>

// The kitchen board's path (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString chefView = QStringLiteral("/home/chefview");
} // namespace RoutePaths
