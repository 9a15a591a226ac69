#pragma once

#include <QString>

// The orders' paths and action key (see shared/permissions/route_paths.h). The
// new-order and edit paths also grant the buttons that lead to them.
namespace RoutePaths {
inline const QString orders = QStringLiteral("/home/orders");
inline const QString createOrder = QStringLiteral("/home/orders/create");
inline const QString editOrder = QStringLiteral("/home/orders/edit");
inline const QString viewOrder = QStringLiteral("/home/orders/view");
} // namespace RoutePaths

namespace ActionKeys::Orders {
inline const QString delete_ = QStringLiteral("Action/orders/delete");
} // namespace ActionKeys::Orders
