#pragma once

class FeatureRegistry;

// The clients page.
void registerClients(FeatureRegistry &features);
