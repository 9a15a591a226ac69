#pragma once

class FeatureRegistry;

// The user's own profile (whose picture upload the page header follows), the
// users' activation and the users' data pages.
void registerUsers(FeatureRegistry &features);
