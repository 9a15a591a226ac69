#pragma once

#include "ui/clients/client_dialog_context.h"

class AuthBloc;
class ClientsBloc;
class CustomerDisplayFeed;
class CurrentUserData;
class DatabaseService;
class SellersBloc;
class UIBloc;
struct AppContext;

namespace order_editor {

// What the views of an order editor's page use besides the page's state
// holder: the UI channel for their messages, the in-memory current user (the
// company's country, restaurant mode, the printer), the company's sellers for
// the seller picker and the vault, whose user information says whether a
// printed document prints at once; and for the new-client form, the session's
// clients and the account state. The page is handed them and passes them down.
struct EditorServices {
    UIBloc &ui;
    const CurrentUserData &user;
    SellersBloc &sellers;
    const DatabaseService &vault;
    ClientsBloc &clients;
    AuthBloc &auth;
    // What the till's customer display shows.
    CustomerDisplayFeed &display;

    // The run's own, with the signed-in session's sellers and clients.
    static EditorServices of(const AppContext &context, SellersBloc &sellers, ClientsBloc &clients);
    // What the new-client form needs of them.
    ClientDialogContext clientDialogs() const;
};

} // namespace order_editor
