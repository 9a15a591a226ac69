/*
 * Assembles the orders list from a framed search bar, a table and a binding to the session's
 * OrdersBloc. The binding redraws the table from the bloc's model and opens a dialog on the two
 * one-shot states.
 */
#include "ui/orders/orders_page.h"

#include "domain/shared/app_context.h"
#include "server/vault/route_permission.h"
#include "ui/orders/delete_order_view.h"
#include "ui/orders/orders_search_bar.h"
#include "ui/orders/orders_table.h"
#include "ui/orders/show_error_erp.h"
#include "ui/shared/keys/page_shortcuts.h"
#include "ui/shared/lists/list_binding.h"
#include "ui/shared/navigation/list_query.h"

#include <QToolButton>

OrdersPage::OrdersPage(const AppContext &context, OrdersBloc &bloc, const ListQuery &query,
                       QWidget *parent)
    : FramedListPage(route, query.record(), parent) {
    frame(context, QStringLiteral(":/assets/icons/navigation/shopping_bag.svg"),
          QStringLiteral("Orders"),
          new OrdersSearchBar(query.query, bloc, ErpMode::stored(context.vault),
                              RoutePermission(context.vault)));
    // Needs the search bar handed to frame() above, so it comes after it.
    keys::PageShortcuts::creating(this, searchBar()->createButton(), context.ui);

    // Shared ownership lets the table outlive this constructor: the binding's callback holds it
    // from here on.
    const auto table = std::make_shared<orders::OrdersTable>(this, bloc, context.vault);
    auto *binding = new ListBinding<OrdersBloc>(
        this, _list, bloc, context.ui,
        [this, table](const OrdersStateModel &model) { table->show(_list, model); });
    // The client's identification shows only on a wide window.
    binding->followLayout([this] { return int(orders::OrdersTable::isWide(this)); });
    binding
        ->opens<ShowDeleteOrder>([this, &bloc](const ShowDeleteOrder &state) {
            DeleteOrderView::open(this, bloc, state.record);
        })
        .opens<ShowErrorErpState>(
            orders::ShowErrorERP::opener<ShowErrorErpState>(this, context.vault));
    // Started last, once the drawing callback and both dialog openers are in place.
    binding->start();
}
