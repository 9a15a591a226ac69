#include "ui/sellers/sellers_search_bar.h"

#include "domain/sellers/settings_sellers_bloc.h"
#include "records/sellers/sellers_permissions.h"
#include "server/vault/route_permission.h"

SellersSearchBar::SellersSearchBar(const std::optional<QString> &query, SettingsSellersBloc &bloc,
                                   const RoutePermission &grants, QWidget *parent)
    : ListSearchBar(RoutePaths::sellers, QStringLiteral("Code"), query, parent) {
    setCreateAction({.tooltip = QStringLiteral("Create Seller"),
                     .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                     .color = ActionColors::green(),
                     .actionKey = ActionKeys::Sellers::create,
                     .onPressed = [&bloc] { bloc.add(ShowCreateSellerEvent()); },
                     .name = QStringLiteral("createButton")},
                    grants);
}
