/*
 * Builds the sellers page's search row on ListSearchBar, handing it the route, the "Code" string
 * and the query, then adds a create button that asks the bloc for the create dialog.
 */
#include "ui/widgets/settings/sellers/sellers_search_bar.h"

#include "domain/blocs/settings/sellers/settings_sellers_bloc.h"
#include "utilities/user_roles/action_keys.h"
#include "utilities/user_roles/route_paths.h"

SellersSearchBar::SellersSearchBar(const std::optional<QString> &query, SettingsSellersBloc *bloc,
                                   QWidget *parent)
    : ListSearchBar(RoutePaths::sellers, QStringLiteral("Code"), query, parent) {
    // The press handler keeps the bare bloc pointer, so the bloc must outlive the button.
    setCreateAction({.tooltip = QStringLiteral("Create Seller"),
                     .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                     .color = ActionColors::green(),
                     .actionKey = ActionKeys::Sellers::create,
                     .onPressed = [bloc] { bloc->add(ShowCreateSellerEvent()); },
                     .name = QStringLiteral("createButton")});
}
