#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// The five data files a company can import, in the order the settings offer them.
enum class ImportKind { clients, products, families, brands, prices };

namespace ImportKinds {
// The imports the company's operating mode allows, from its stored record
// ("Company"): the product file only in the plain and the electronic-billing
// modes (a company whose products come from its ERP gets none, nor one whose
// record names no mode).
QList<ImportKind> offered(const QVariantMap &company);
// The translation key of an import's name ("Client Migration"); its column
// layout is the key followed by " Format".
QString labelKey(ImportKind kind);
} // namespace ImportKinds
