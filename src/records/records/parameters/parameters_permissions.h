#pragma once

#include "records/shared/permissions/action_key.h"

// The parameters tab's path and action keys (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString parameters = QStringLiteral("/settings/parameters");
} // namespace RoutePaths

namespace ActionKeys {
using Parameters = RecordKeys<u"parameters">;
} // namespace ActionKeys
