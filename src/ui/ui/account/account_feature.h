#pragma once

class FeatureRegistry;

// The account pages: sign-in, registration, e-mail confirmation, password
// recovery and reset, and the page that offers the mobile application.
void registerAccount(FeatureRegistry &features);
