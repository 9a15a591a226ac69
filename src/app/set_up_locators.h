#pragma once

// Fills the service registry with the program's long-lived instances, in their
// fixed order. Called once at start-up, before the vault is opened.
void setUpLocators();
