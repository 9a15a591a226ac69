#pragma once

class FeatureRegistry;

// The templates tab of the settings: the company's document templates, their
// default flags and their previews.
void registerTemplates(FeatureRegistry &features);
