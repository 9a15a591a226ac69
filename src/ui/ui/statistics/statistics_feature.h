#pragma once

class FeatureRegistry;

// The welcome page at "/" and the statistics at "/home/dashboard": the
// administrator's over chosen users for a role with the user filter, the
// signed-in user's own otherwise.
void registerStatistics(FeatureRegistry &features);
