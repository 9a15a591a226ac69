#pragma once

#include "resources/shared/table_editing.h"

// The catalog: products, families, taxes, warehouses, parameters and price
// ranges, their lists and their editing, and the products' pictures.
namespace catalog {

// A field of the rows of a table that may name a row (or list rows).
struct Use {
    const char *table;
    const char *key;
};

// Why a row may not go: the first of `uses` that names it ("%1 is used by
// %2", `what` and the table).
std::optional<QString> usedBy(const Store &store, std::initializer_list<Use> uses, qint64 id,
                              const QString &what);

// Each of the taxes `taxIds` once, in their order; an unknown one is refused (404).
QJsonArray knownTaxes(const Store &store, const QList<qint64> &taxIds);

Reply products(const Resources &r, const Call &call);
Reply priceRanges(const Resources &r, const Call &call);
Reply deletePriceRanges(const Resources &r, const Call &call);
extern const UntypedTableEditing productsEditing;
Reply productPicture(const Resources &r, const Call &call);

} // namespace catalog

// Adds this folder's routes to the server's table.
void addCatalogRoutes(Routes &routes);
