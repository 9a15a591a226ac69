#pragma once

class FeatureRegistry;

// The catalogue: the products page and its holders, the product families that
// the products page and the kitchen board filter by, the price ranges, and the
// catalog's settings tabs (families, taxes and warehouses) with the full tax and
// warehouse lists. The price-range page offers the prices file import.
void registerCatalog(FeatureRegistry &features);
