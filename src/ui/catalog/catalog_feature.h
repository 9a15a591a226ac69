#pragma once

#include "ui/catalog/prices_range_page.h"

class FeatureRegistry;

// The catalogue: the products page and its holders, the product families that
// the products page and the kitchen board filter by, the price ranges, and the
// catalog's settings tabs (families, taxes and warehouses) with the full tax and
// warehouse lists. `importPrices` is the price-range page's import of a prices
// file; without one the page offers none.
void registerCatalog(FeatureRegistry &features, PricesRangePage::PricesImport importPrices);
void registerCatalog(FeatureRegistry &features);
