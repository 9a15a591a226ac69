#pragma once

#include <QString>

// The parameters tab's path and action keys (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString parameters = QStringLiteral("/settings/parameters");
} // namespace RoutePaths

namespace ActionKeys::Parameters {
inline const QString create = QStringLiteral("Action/parameters/create");
inline const QString edit = QStringLiteral("Action/parameters/edit");
inline const QString delete_ = QStringLiteral("Action/parameters/delete");
} // namespace ActionKeys::Parameters
