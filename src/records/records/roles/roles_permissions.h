#pragma once

#include "records/shared/permissions/action_key.h"

// The roles tabs' paths and action keys (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString rolesPermissions = QStringLiteral("/settings/rolespermissions");
inline const QString usersRoles = QStringLiteral("/settings/usersroles");
} // namespace RoutePaths

namespace ActionKeys {
struct Roles : RecordKeys<Roles> {
    static constexpr QStringView word = u"roles";
};

namespace RolesUsers {
inline const QString edit = QStringLiteral("Action/rolesUsers/edit");
} // namespace RolesUsers
} // namespace ActionKeys
