/*
 * Assembles the clients page from a ListPage, a header and a search bar, then ties them to the
 * registered ClientsBloc. ListBinding passes the bloc's model to the shared ClientsTable, which
 * draws it into the list, and maps four dialog states to the views that open them. The page keeps
 * no client data of its own.
 */
#include "ui/clients/clients_page.h"

#include "domain/shared/app_context.h"
#include "platform/registry/locator.h"
#include "ui/clients/clients_search_bar.h"
#include "ui/clients/clients_table.h"
#include "ui/clients/create_client_view.h"
#include "ui/clients/delete_client_view.h"
#include "ui/clients/info_client_view.h"
#include "ui/clients/update_client_view.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/lists/list_binding.h"
#include "ui/shared/navigation/list_query.h"

#include <QVBoxLayout>

// The sort values are moved into the ListQuery, but `query` is copied because the search bar needs
// it again in the body.
ClientsPage::ClientsPage(const AppContext &context, int page, std::optional<QString> orderBy,
                         std::optional<QString> orderType, std::optional<QString> query,
                         QWidget *parent)
    : QWidget(parent)
    , _list(new ListPage(
          route, ListQuery{page, std::move(orderBy), std::move(orderType), query}.record(), this)) {
    auto *bloc = locator.get<ClientsBloc>();
    _searchBar = new ClientsSearchBar(query, bloc);
    _list->setHeader(new PageHeader(context, QStringLiteral(":/assets/icons/navigation/people.svg"),
                                    QStringLiteral("Clients")));
    _list->setSearchBar(_searchBar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);

    // The table is shared because the binding's callback outlives this constructor; the captured
    // pointer keeps it alive.
    const auto table = std::make_shared<ClientsTable>(this, bloc);
    auto *binding = new ListBinding<ClientsBloc>(
        this, _list, bloc, locator.get<UIBloc>(),
        [this, table](const ClientsStateModel &model) { table->show(_list, model); });
    // The date of birth and the phone show only on a wide window.
    binding->followLayout([this] { return int(ClientsTable::isWide(this)); });
    // Create has its own lambda because its dialog takes nothing from the state.
    binding->opens<ShowClientInfo>(&InfoClientView::open)
        .opens<ShowCreateClient>([this](const ShowCreateClient &) { CreateClientView::open(this); })
        .opens<ShowUpdateClient>(&UpdateClientView::open)
        .opens<ShowDeleteClient>(&DeleteClientView::open);
    // Starting comes last, when the layout rule and the dialog openers are in place.
    binding->start();
}
