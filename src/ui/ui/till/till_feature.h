#pragma once

class FeatureRegistry;

// The till's hardware: its settings tab (the cash drawer, the customer display).
void registerTill(FeatureRegistry &features);
