#pragma once

class FeatureRegistry;

// Registers every feature of the program: its pages' rows and the state
// holders of a signed-in session. A new feature adds its one call here.
void registerFeatures(FeatureRegistry &features);
