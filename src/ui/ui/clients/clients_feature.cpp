/*
 * Connects the clients list to the application: it registers one ClientsBloc for each session and
 * a page that carries the route, the label, the module and the action keys. Of the two callbacks
 * given to the route, one turns the query into a search event and asks for the sellers, and the
 * other builds the page over the same two blocs. The page therefore receives its rows through the
 * bloc's states, not from the callback that builds it.
 */
#include "ui/clients/clients_feature.h"

#include "domain/clients/clients_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "records/clients/clients_permissions.h"
#include "server/clients/clients_repository.h"
#include "ui/clients/clients_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

void registerClients(FeatureRegistry &features) {
    const AppContext &context = features.context();
    const SessionHolder<SellersBloc> sellers = features.uses<SellersBloc>();
    // The factory captures the context by reference and runs once a session needs its bloc, not
    // here, so the context must outlive this registration.
    const SessionHolder<ClientsBloc> clientList = features.addPerSession<ClientsBloc>([&context] {
        return std::make_unique<ClientsBloc>(context.ui, std::make_shared<ClientsRepository>());
    });
    const FeaturePage clients{.path = ClientsPage::route,
                              .order = 20,
                              .label = QStringLiteral("Clients"),
                              .icon = QStringLiteral("people"),
                              .location = ClientsPage::route + QStringLiteral("/?page=1"),
                              .module = QStringLiteral("clients"),
                              .actions = {ActionKeys::Clients::create, ActionKeys::Clients::edit,
                                          ActionKeys::Clients::view, ActionKeys::Clients::delete_,
                                          ActionKeys::Clients::order,
                                          ActionKeys::Clients::invoice}};
    features.addPage(clients, FramedRoute::list<ClientsPage>(
                                  context, clients,
                                  [sellers, clientList](const ListQuery &query) {
                                      // The holders are captured by value and dereferenced only
                                      // when the callback runs, so the search goes to the bloc the
                                      // holder gives at that moment.
                                      clientList->add(SearchClientEvent(query.record()));
                                      // The client form's seller pickers read this list.
                                      sellers->add(FetchSellers());
                                  },
                                  [&context, sellers, clientList](const ListQuery &query) {
                                      return std::make_unique<ClientsPage>(context, *clientList,
                                                                           *sellers, query);
                                  }));
}
