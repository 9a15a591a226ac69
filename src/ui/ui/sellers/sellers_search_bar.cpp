/*
 * Binds the shared list search bar to the sellers route and adds a create button whose click posts
 * ShowCreateSellerEvent to the bloc.
 */
#include "ui/sellers/sellers_search_bar.h"

#include "domain/sellers/settings_sellers_bloc.h"
#include "records/sellers/sellers_permissions.h"
#include "server/vault/route_permission.h"
#include "ui/shared/lists/record_actions.h"

SellersSearchBar::SellersSearchBar(const std::optional<QString> &query, SettingsSellersBloc &bloc,
                                   const RoutePermission &grants, QWidget *parent)
    : ListSearchBar(RoutePaths::sellers, QStringLiteral("Code"), query, parent) {
    // The action keeps a reference to the bloc, so the bloc must outlive this bar.
    setCreateAction(RecordActions::create(QStringLiteral("Create Seller"),
                                          ActionKeys::Sellers::create,
                                          [&bloc] { bloc.add(ShowCreateSellerEvent()); }),
                    grants);
}
