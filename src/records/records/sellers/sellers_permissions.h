#pragma once

#include <QString>

// The sellers tab's path and action keys (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString sellers = QStringLiteral("/settings/sellers");
} // namespace RoutePaths

namespace ActionKeys::Sellers {
inline const QString create = QStringLiteral("Action/sellers/create");
inline const QString edit = QStringLiteral("Action/sellers/edit");
inline const QString delete_ = QStringLiteral("Action/sellers/delete");
} // namespace ActionKeys::Sellers
