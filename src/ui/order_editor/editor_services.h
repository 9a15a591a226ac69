#pragma once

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
// printed document prints at once. The page is handed them and passes them
// down.
struct EditorServices {
    UIBloc &ui;
    const CurrentUserData &user;
    SellersBloc &sellers;
    const DatabaseService &vault;

    // The run's own, with the signed-in session's sellers.
    static EditorServices of(const AppContext &context, SellersBloc &sellers);
};

} // namespace order_editor
