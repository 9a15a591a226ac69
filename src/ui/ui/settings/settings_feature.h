#pragma once

class FeatureRegistry;

// The general settings ("/settings"), the first tab of the settings area.
void registerSettings(FeatureRegistry &features);
