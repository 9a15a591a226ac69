#pragma once

#include "records/shared/permissions/action_key.h"

// The sellers tab's path and action keys (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString sellers = QStringLiteral("/settings/sellers");
} // namespace RoutePaths

namespace ActionKeys {
struct Sellers : RecordKeys<Sellers> {
    static constexpr QStringView word = u"sellers";
};
} // namespace ActionKeys
