#pragma once

class FeatureRegistry;

// The frame's own rows: the error page, and "/home", which has no page.
void registerShell(FeatureRegistry &features);
