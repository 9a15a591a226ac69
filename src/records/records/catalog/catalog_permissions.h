/*
 * Gives the catalogue's pages their paths and its records their action keys. Each key struct
 * passes itself to RecordKeys and supplies a `word`; the keys it adds on top are built from that
 * word and a second one.
 */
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
struct Products : RecordKeys<Products> {
    // Being constexpr, the word is ready before the QString keys below are built from it at
    // program start.
    static constexpr QStringView word = u"products";
    static inline const QString filter = key(word, u"filter");
    static inline const QString view = key(word, u"view");
    static inline const QString order = key(word, u"order");
    static inline const QString invoice = key(word, u"invoice");
};

struct Families : RecordKeys<Families> {
    static constexpr QStringView word = u"families";
    static inline const QString productTaxes = key(word, u"productTaxes");
};

// Adds no key of its own: the word is all this struct supplies, as with Warehouses.
struct Taxes : RecordKeys<Taxes> {
    static constexpr QStringView word = u"taxes";
};

struct Warehouses : RecordKeys<Warehouses> {
    static constexpr QStringView word = u"warehouses";
};
} // namespace ActionKeys
