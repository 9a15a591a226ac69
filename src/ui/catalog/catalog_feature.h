#pragma once

class FeatureRegistry;

// The catalogue: the products page and its holders, the product families that
// the products page and the kitchen board filter by, and the price ranges.
void registerCatalog(FeatureRegistry &features);
