#pragma once

class FeatureRegistry;

// The company's holder, which sign-in reloads, and its settings page.
void registerCompany(FeatureRegistry &features);
