#pragma once

class FeatureRegistry;

// The company's parameter lists (card brands, seller labels...) that sign-in fetches.
void registerParameters(FeatureRegistry &features);
