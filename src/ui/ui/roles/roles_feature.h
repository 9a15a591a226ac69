#pragma once

class FeatureRegistry;

// The roles and permissions page and the users' roles page.
void registerRoles(FeatureRegistry &features);
