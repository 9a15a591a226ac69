#pragma once

#include <QString>

// The clients page's path and action keys (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString clients = QStringLiteral("/home/clients");
} // namespace RoutePaths

namespace ActionKeys::Clients {
inline const QString create = QStringLiteral("Action/clients/create");
inline const QString edit = QStringLiteral("Action/clients/edit");
inline const QString view = QStringLiteral("Action/clients/view");
inline const QString delete_ = QStringLiteral("Action/clients/delete");
inline const QString order = QStringLiteral("Action/clients/order");
inline const QString invoice = QStringLiteral("Action/clients/invoice");
} // namespace ActionKeys::Clients
