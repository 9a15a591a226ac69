#pragma once

#include "domain/clients/clients_bloc.h"
#include "records/clients/clients_permissions.h"
#include "ui/clients/client_dialog_context.h"
#include "ui/shared/lists/framed_list_page.h"

#include <optional>

class ClientsSearchBar;
struct AppContext;
struct ListQuery;

// The home page of client records ("/home/clients"): the header, the search bar
// with the create button, one page of clients and the page bar. It shows every
// state of the session's ClientsBloc and opens the client dialogs on its
// one-shot states; their seller pickers offer the session's sellers. Searching, sorting and paging
// navigate to the route with a new query, whose builder posts the search.
class ClientsPage : public FramedListPage<ClientsSearchBar> {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::clients;

    ClientsPage(const AppContext &context, ClientsBloc &bloc, const SellersBloc &sellers,
                const ListQuery &query, QWidget *parent = nullptr);

private:
    ClientDialogContext _session;
};
