#pragma once

#include <QString>

// The company tab's path (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString company = QStringLiteral("/settings/company");
} // namespace RoutePaths
