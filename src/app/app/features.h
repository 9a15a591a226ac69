#pragma once

class FeatureRegistry;

// Registers every feature of the program: each folder with a
// ui/<name>/<name>_feature.h has its register<Name>() called, in the order of
// the folders' names. A feature's declarations do not depend on that order.
// Throws FeatureConflict when two declarations clash or a feature uses a holder
// that none registers.
void registerFeatures(FeatureRegistry &features);
