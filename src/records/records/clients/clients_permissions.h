#pragma once

#include "records/shared/permissions/action_key.h"

// The clients page's path and action keys (see shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString clients = QStringLiteral("/home/clients");
} // namespace RoutePaths

namespace ActionKeys {
struct Clients : RecordKeys<Clients> {
    static constexpr QStringView word = u"clients";
    static inline const QString view = key(word, u"view");
    static inline const QString order = key(word, u"order");
    static inline const QString invoice = key(word, u"invoice");
};
} // namespace ActionKeys
