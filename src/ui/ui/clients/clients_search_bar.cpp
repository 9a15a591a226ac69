/*
 * Sets up the search row over the clients route; its create button only posts an event, so the
 * dialog opens where the bloc's resulting state is handled, and without the grant for the create
 * action no button is offered.
 */
#include "ui/clients/clients_search_bar.h"

#include "domain/clients/clients_bloc.h"
#include "records/clients/clients_permissions.h"
#include "server/vault/route_permission.h"
#include "ui/shared/lists/record_actions.h"

ClientsSearchBar::ClientsSearchBar(const std::optional<QString> &query, ClientsBloc &bloc,
                                   const RoutePermission &grants, QWidget *parent)
    : ListSearchBar(RoutePaths::clients, QStringLiteral("Identification"), query, parent) {
    setCreateAction(RecordActions::create(QStringLiteral("Create Client"),
                                          ActionKeys::Clients::create,
                                          [&bloc] { bloc.add(ShowCreateClientEvent()); }),
                    grants);
}
