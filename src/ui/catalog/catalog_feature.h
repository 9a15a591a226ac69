#pragma once

class FeatureRegistry;

// The product families that the kitchen board filters by.
void registerCatalog(FeatureRegistry &features);
