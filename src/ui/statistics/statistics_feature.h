#pragma once

class FeatureRegistry;

// The welcome page at "/".
void registerStatistics(FeatureRegistry &features);
