#pragma once

#include <QString>

// The catalogue's paths and action keys: the products and price-range pages,
// the families, taxes and warehouses tabs (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString products = QStringLiteral("/home/products");
inline const QString pricesRange = QStringLiteral("/home/pricesrange");
inline const QString families = QStringLiteral("/settings/families");
inline const QString taxes = QStringLiteral("/settings/taxes");
inline const QString warehouses = QStringLiteral("/settings/warehouses");
} // namespace RoutePaths

namespace ActionKeys {
namespace Products {
inline const QString create = QStringLiteral("Action/products/create");
inline const QString filter = QStringLiteral("Action/products/filter");
inline const QString edit = QStringLiteral("Action/products/edit");
inline const QString view = QStringLiteral("Action/products/view");
inline const QString delete_ = QStringLiteral("Action/products/delete");
inline const QString order = QStringLiteral("Action/products/order");
inline const QString invoice = QStringLiteral("Action/products/invoice");
} // namespace Products

namespace Families {
inline const QString create = QStringLiteral("Action/families/create");
inline const QString edit = QStringLiteral("Action/families/edit");
inline const QString delete_ = QStringLiteral("Action/families/delete");
inline const QString productTaxes = QStringLiteral("Action/families/productTaxes");
} // namespace Families

namespace Taxes {
inline const QString create = QStringLiteral("Action/taxes/create");
inline const QString edit = QStringLiteral("Action/taxes/edit");
inline const QString delete_ = QStringLiteral("Action/taxes/delete");
} // namespace Taxes

namespace Warehouses {
inline const QString create = QStringLiteral("Action/warehouses/create");
inline const QString edit = QStringLiteral("Action/warehouses/edit");
inline const QString delete_ = QStringLiteral("Action/warehouses/delete");
} // namespace Warehouses
} // namespace ActionKeys
