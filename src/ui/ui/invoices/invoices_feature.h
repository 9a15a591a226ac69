#pragma once

class FeatureRegistry;

// The invoice list, the invoice view and the new-invoice page.
void registerInvoices(FeatureRegistry &features);
