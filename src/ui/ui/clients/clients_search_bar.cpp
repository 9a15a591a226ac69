#include "ui/clients/clients_search_bar.h"

#include "domain/clients/clients_bloc.h"
#include "records/clients/clients_permissions.h"
#include "server/vault/route_permission.h"

ClientsSearchBar::ClientsSearchBar(const std::optional<QString> &query, ClientsBloc &bloc,
                                   const RoutePermission &grants, QWidget *parent)
    : ListSearchBar(RoutePaths::clients, QStringLiteral("Identification"), query, parent) {
    setCreateAction({.tooltip = QStringLiteral("Create Client"),
                     .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                     .color = ActionColors::green(),
                     .actionKey = ActionKeys::Clients::create,
                     .onPressed = [&bloc] { bloc.add(ShowCreateClientEvent()); },
                     .name = QStringLiteral("createButton")},
                    grants);
}
