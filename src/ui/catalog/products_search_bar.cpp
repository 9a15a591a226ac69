/*
 * Builds the search row of the products page on top of ListSearchBar, which receives the products
 * route and the current query. The one action added here is the filter button, tied to its action
 * key and the user's grants; pressing it posts an event to the bloc.
 */
#include "ui/catalog/products_search_bar.h"

#include "domain/catalog/products_bloc.h"
#include "records/shared/permissions/action_keys.h"
#include "records/shared/permissions/route_paths.h"
#include "server/vault/route_permission.h"

// The button's callback holds `bloc` by reference, so the bloc must outlive this bar.
ProductsSearchBar::ProductsSearchBar(const std::optional<QString> &query, ProductsBloc &bloc,
                                     const RoutePermission &grants, QWidget *parent)
    : ListSearchBar(RoutePaths::products, QStringLiteral("Product"), query, parent) {
    // The create button comes with the product form, which it opens.
    _filter = addAction({.tooltip = QStringLiteral("Filter Product"),
                         .iconPath = QStringLiteral(":/assets/icons/tune.svg"),
                         .color = ActionColors::primary(),
                         .actionKey = ActionKeys::Products::filter,
                         .onPressed = [&bloc] { bloc.add(ShowFilterProductEvent()); },
                         .name = QStringLiteral("filterButton")},
                        grants);
}
