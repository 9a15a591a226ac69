#pragma once

#include <QString>

// The paths of the user's own page and of the users' activation and data tabs
// (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString user = QStringLiteral("/settings/user");
inline const QString usersActivation = QStringLiteral("/settings/usersactivation");
inline const QString usersUpdate = QStringLiteral("/settings/usersupdate");
} // namespace RoutePaths
