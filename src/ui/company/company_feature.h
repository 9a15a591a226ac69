#pragma once

class FeatureRegistry;

// The company record that sign-in reloads; its settings page comes later.
void registerCompany(FeatureRegistry &features);
