#include "ui/widgets/home/clients/clients_search_bar.h"

#include "domain/blocs/clients/clients_bloc.h"
#include "locators/locator.h"

ClientsSearchBar::ClientsSearchBar(const std::optional<QString> &query, QWidget *parent)
    : ListSearchBar(QStringLiteral("/home/clients"), QStringLiteral("Identification"), query,
                    parent) {
    setCreateAction({.tooltip = QStringLiteral("Create Client"),
                     .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                     .color = ActionColors::green(),
                     .actionKey = QStringLiteral("Action/clients/create"),
                     .onPressed = [] { locator.get<ClientsBloc>()->add(ShowCreateClientEvent()); },
                     .name = QStringLiteral("createButton")});
}
