#pragma once

class FeatureRegistry;

// The user's own profile, whose picture upload the page header follows.
void registerUsers(FeatureRegistry &features);
