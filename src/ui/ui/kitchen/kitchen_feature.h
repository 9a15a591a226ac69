#pragma once

class FeatureRegistry;

// The kitchen board.
void registerKitchen(FeatureRegistry &features);
