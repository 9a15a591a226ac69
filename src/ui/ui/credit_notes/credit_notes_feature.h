#pragma once

class FeatureRegistry;

// The credit-note list, the credit-note view and the new-credit-note page.
void registerCreditNotes(FeatureRegistry &features);
