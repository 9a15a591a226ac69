#pragma once

// Fills the service registry: the instances of the whole run (the account
// state, the UI event channel, the vault) and every feature's holders of a
// signed-in session (app/features.cpp). A sign-out ends the session: the next
// user gets new holders and the in-memory current user is emptied. Called once
// at start-up, before the vault is opened.
void setUpLocators();
