#pragma once

#include "records/shared/permissions/action_key.h"

// The parameters tab's path and action keys (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString parameters = QStringLiteral("/settings/parameters");
} // namespace RoutePaths

namespace ActionKeys {
struct Parameters : RecordKeys<Parameters> {
    static constexpr QStringView word = u"parameters";
};
} // namespace ActionKeys
