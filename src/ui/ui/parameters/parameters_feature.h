#pragma once

class FeatureRegistry;

// The company's parameter lists (card brands, seller labels...) that sign-in
// fetches, and the parameters tab of the settings.
void registerParameters(FeatureRegistry &features);
