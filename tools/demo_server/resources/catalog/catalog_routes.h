#pragma once

#include "resources/shared/table_editing.h"

// The catalog: products, families, taxes, warehouses, parameters and price
// ranges, their lists and their editing, and the products' pictures.
namespace catalog {

Reply products(const Resources &r, const Call &call);
Reply families(const Resources &r, const Call &call);
Reply searchFamilies(const Resources &r, const Call &call);
Reply taxes(const Resources &r, const Call &call);
Reply searchTaxes(const Resources &r, const Call &call);
Reply warehouses(const Resources &r, const Call &call);
Reply searchWarehouses(const Resources &r, const Call &call);
Reply priceRanges(const Resources &r, const Call &call);
Reply deletePriceRanges(const Resources &r, const Call &call);
Reply familyTaxesToProducts(const Resources &r, const Call &call);
extern const UntypedTableEditing familiesEditing;
extern const UntypedTableEditing taxesEditing;
extern const UntypedTableEditing warehousesEditing;
extern const UntypedTableEditing parametersEditing;
extern const UntypedTableEditing productsEditing;
Reply productPicture(const Resources &r, const Call &call);

} // namespace catalog

// Adds this folder's routes to the server's table.
void addCatalogRoutes(Routes &routes);
