#pragma once

#include <QString>

// The templates tab's path and action keys (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString templates = QStringLiteral("/settings/templates");
} // namespace RoutePaths

namespace ActionKeys::Templates {
inline const QString create = QStringLiteral("Action/templates/create");
inline const QString view = QStringLiteral("Action/templates/view");
inline const QString delete_ = QStringLiteral("Action/templates/delete");
} // namespace ActionKeys::Templates
