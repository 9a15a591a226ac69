#pragma once

#include "records/shared/permissions/action_key.h"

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
struct Products : RecordKeys<u"products"> {
    static inline const QString filter = key(word, u"filter");
    static inline const QString view = key(word, u"view");
    static inline const QString order = key(word, u"order");
    static inline const QString invoice = key(word, u"invoice");
};

struct Families : RecordKeys<u"families"> {
    static inline const QString productTaxes = key(word, u"productTaxes");
};

using Taxes = RecordKeys<u"taxes">;
using Warehouses = RecordKeys<u"warehouses">;
} // namespace ActionKeys
