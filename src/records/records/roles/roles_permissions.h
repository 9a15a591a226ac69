#pragma once

#include <QString>

// The roles tabs' paths and action keys (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString rolesPermissions = QStringLiteral("/settings/rolespermissions");
inline const QString usersRoles = QStringLiteral("/settings/usersroles");
} // namespace RoutePaths

namespace ActionKeys {
namespace Roles {
inline const QString create = QStringLiteral("Action/roles/create");
inline const QString edit = QStringLiteral("Action/roles/edit");
inline const QString delete_ = QStringLiteral("Action/roles/delete");
} // namespace Roles

namespace RolesUsers {
inline const QString edit = QStringLiteral("Action/rolesUsers/edit");
} // namespace RolesUsers
} // namespace ActionKeys
