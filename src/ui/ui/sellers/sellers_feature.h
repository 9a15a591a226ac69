#pragma once

class FeatureRegistry;

// The sellers tab of the settings, and the seller lists that the client form
// and the document editors pick from.
void registerSellers(FeatureRegistry &features);
