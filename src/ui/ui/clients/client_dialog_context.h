#pragma once

class AuthBloc;
class ClientsBloc;
class DatabaseService;
class SellersBloc;
class UIBloc;

// What the client dialogs need of the run and of the session: the holder that
// hears their changes (and whose last page gives a new client's defaults), the
// sellers their pickers offer, the UI channel for a failed lookup of the seller
// labels, the vault (the company's address and the user's grants) and the
// account state (the company's country, which chooses the identification
// checks). All of them outlive the dialogs.
struct ClientDialogContext {
    ClientsBloc &clients;
    const SellersBloc &sellers;
    UIBloc &ui;
    const DatabaseService &vault;
    AuthBloc &auth;
};
