#pragma once

#include <memory>

class Preferences;
class VaultStorage;

// Fills the service registry: the instances of the whole run (the account
// state, the UI event channel, the vault, the till's cash drawer and customer
// display) and every feature's holders of a signed-in session
// (app/features.cpp). A sign-out ends the session: the next user gets new
// holders and the in-memory current user is emptied. Called once at start-up,
// before the vault is opened. The till's settings are kept in `preferences`;
// without them (a test's registry), in memory only. The registry's vault works
// on `storage`; without one, on the installed vault (VaultStorage::program()).
void setUpLocators(Preferences *preferences = nullptr,
                   std::shared_ptr<VaultStorage> storage = nullptr);
