/*
 * Adds the create and filter buttons to the shared search row. A press only posts an event to the
 * bloc; the page opens the dialog when the matching state comes back. The callbacks hold the bloc
 * by reference, so it must outlive the bar.
 */
#include "ui/catalog/products_search_bar.h"

#include "domain/catalog/products_bloc.h"
#include "records/catalog/catalog_permissions.h"
#include "server/vault/route_permission.h"
#include "ui/shared/lists/record_actions.h"

ProductsSearchBar::ProductsSearchBar(const std::optional<QString> &query, ProductsBloc &bloc,
                                     const RoutePermission &grants, bool createsProducts,
                                     QWidget *parent)
    : ListSearchBar(RoutePaths::products, QStringLiteral("Product"), query, parent) {
    // The company's mode comes before the grants: when it is false, even a user with the create
    // permission gets no button.
    if (createsProducts)
        setCreateAction(RecordActions::create(QStringLiteral("Create Product"),
                                              ActionKeys::Products::create,
                                              [&bloc] { bloc.add(ShowCreateProductEvent()); }),
                        grants);
    _filter = addAction({.tooltip = QStringLiteral("Filter Product"),
                         .iconPath = QStringLiteral(":/assets/icons/tune.svg"),
                         .color = ActionColors::primary(),
                         .actionKey = ActionKeys::Products::filter,
                         .onPressed = [&bloc] { bloc.add(ShowFilterProductEvent()); },
                         .name = QStringLiteral("filterButton")},
                        grants);
}
