/*
 * Sets up the shared search row for the clients route and adds a create button whose press becomes
 * an event on the bloc.
 */
#include "ui/widgets/home/clients/clients_search_bar.h"

#include "domain/blocs/clients/clients_bloc.h"
#include "utilities/user_roles/action_keys.h"
#include "utilities/user_roles/route_paths.h"

ClientsSearchBar::ClientsSearchBar(const std::optional<QString> &query, ClientsBloc *bloc,
                                   QWidget *parent)
    : ListSearchBar(RoutePaths::clients, QStringLiteral("Identification"), query, parent) {
    // The press keeps a plain pointer to the bloc, so the bloc must outlive the button.
    setCreateAction({.tooltip = QStringLiteral("Create Client"),
                     .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                     .color = ActionColors::green(),
                     .actionKey = ActionKeys::Clients::create,
                     .onPressed = [bloc] { bloc->add(ShowCreateClientEvent()); },
                     .name = QStringLiteral("createButton")});
}
