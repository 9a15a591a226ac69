#pragma once

#include <QString>

// The cash drawer's path and action keys (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString drawerBalance = QStringLiteral("/home/drawerbalance");
} // namespace RoutePaths

namespace ActionKeys::DrawerBalance {
inline const QString userFilter = QStringLiteral("Action/drawerbalance/userFilter");
inline const QString documentFilter = QStringLiteral("Action/drawerbalance/documentFilter");
inline const QString pdfExport = QStringLiteral("Action/drawerbalance/pdfExport");
inline const QString excelExport = QStringLiteral("Action/drawerbalance/excelExport");
// Opening the cash drawer without a sale.
inline const QString openDrawer = QStringLiteral("Action/drawerbalance/openDrawer");
} // namespace ActionKeys::DrawerBalance
