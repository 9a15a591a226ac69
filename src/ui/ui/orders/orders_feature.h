#pragma once

class FeatureRegistry;

// The order list, the order view, the new-order page and the order edit page.
void registerOrders(FeatureRegistry &features);
