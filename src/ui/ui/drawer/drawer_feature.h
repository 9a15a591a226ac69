#pragma once

class FeatureRegistry;

// The cash drawer: its balance, closing, documents and reports.
void registerDrawer(FeatureRegistry &features);
