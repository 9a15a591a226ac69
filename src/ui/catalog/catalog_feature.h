#pragma once

class FeatureRegistry;

// The product families that the kitchen board filters by, and the catalog's
// settings tabs: families, taxes and warehouses.
void registerCatalog(FeatureRegistry &features);
