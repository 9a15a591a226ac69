/*
 * Registers the order pages with the application: their paths, menu data and the functions that
 * build them. The list page works on an OrdersBloc kept per session, while the view, new and edit
 * pages get a fresh bloc for each visit. Those three share one repository, separate from the
 * list's. Registration builds no page; the closures passed here do so when a route is visited, so
 * what they capture must stay valid until then.
 */
#include "ui/orders/orders_feature.h"

#include "domain/account/auth_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/orders/orders_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "records/orders/orders_permissions.h"
#include "server/orders/orders_repository.h"
#include "ui/order_editor/editor_repositories.h"
#include "ui/order_editor/editor_route.h"
#include "ui/order_editor/order_not_found.h"
#include "ui/orders/edit_order_page.h"
#include "ui/orders/new_order_page.h"
#include "ui/orders/orders_page.h"
#include "ui/orders/view_order_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

void registerOrders(FeatureRegistry &features) {
    // The route closures below hold this by reference, so the context has to outlive the
    // registered routes.
    const AppContext &context = features.context();
    // The editors' pickers.
    const SessionHolder<SellersBloc> sellerList = features.uses<SellersBloc>();
    const SessionHolder<ClientsBloc> clientList = features.uses<ClientsBloc>();
    // The factory makes the list's bloc with a repository of its own; the closures below copy the
    // handle and reach the bloc through it.
    const SessionHolder<OrdersBloc> orderList = features.addPerSession<OrdersBloc>([&context] {
        return std::make_unique<OrdersBloc>(context.ui, std::make_shared<OrdersRepository>());
    });
    // What the pages of one order ask the server, for the holder each visit makes.
    const auto stored = std::make_shared<OrdersRepository>();
    // Copied into the closures of the view, new and edit pages, so it may go out of scope when
    // this function returns.
    const OrderEditorRepositories editing = order_editor::editorRepositories(context);
    const FeaturePage orders{.path = OrdersPage::route,
                             .order = 50,
                             .label = QStringLiteral("Orders"),
                             .icon = QStringLiteral("shopping_bag"),
                             .module = QStringLiteral("orders"),
                             .actions = {ActionKeys::Orders::delete_}};
    const FeaturePage newOrder =
        FeaturePage::editor(NewOrderPage::route, 10, OrdersPage::route, NewOrderPage::draftKind,
                            QStringLiteral("order_draft_waiting"));
    const FeaturePage editOrder =
        FeaturePage::document(EditOrderPage::route, 20, OrdersPage::route);
    const FeaturePage viewOrder =
        FeaturePage::document(ViewOrderPage::route, 30, OrdersPage::route);
    // The first callback turns a query into a search on the session's bloc, the second builds the
    // page that shows the bloc's states. Searching, sorting or paging changes the query and so
    // comes through here again.
    features.addPage(orders, FramedRoute::list<OrdersPage>(
                                 context, orders,
                                 [orderList](const ListQuery &query) {
                                     orderList->add(SearchOrderEvent(query.record()));
                                 },
                                 [&context, orderList](const ListQuery &query) {
                                     return std::make_unique<OrdersPage>(context, *orderList,
                                                                         query);
                                 }));
    // The view page's bloc takes just the documents repository out of `editing`, where the two
    // editors take the whole set.
    features.addPage(viewOrder, FramedRoute::documentView<ViewOrderPage>(
                                    context, viewOrder, "orderId", [&context, stored, editing] {
                                        return std::make_unique<ViewOrderBloc>(
                                            context.ui, context.auth.userData(), stored,
                                            editing.documents);
                                    }));
    features.addPage(
        newOrder, order_editor::editorRoute<NewOrderPage>(
                      context, newOrder, sellerList, clientList, [&context, stored, editing] {
                          // User data is read when the bloc is made, not at registration, so a
                          // visit works with the user of that moment.
                          return std::make_unique<NewOrderBloc>(
                              context.ui, context.vault, context.auth.userData(), stored, editing);
                      }));
    // An "orderId" that is not a whole number names no order: the not-found
    // panel, whatever the role may open.
    features.addPage(
        editOrder, Route::page(EditOrderPage::route, [=, &context](const RouterState &state) {
            // The handles are dereferenced inside the closure, at each visit, and not once at
            // registration; the references taken here live no longer than the visit's building
            // needs, apart from what the page itself keeps.
            SellersBloc &sellers = *sellerList;
            ClientsBloc &clients = *clientList;
            // Posted on each visit, before the order id is looked at, so the sellers are asked for
            // anew.
            sellers.add(FetchSellers());
            // With orderId=42 the page is built for order 42; with orderId=abc there is no value
            // and the panel below is used.
            const std::optional<int> orderId = state.queryInt("orderId");
            std::unique_ptr<QWidget> content;
            if (orderId) {
                // Page and bloc are made inside the callback. Since the page's constructor posts
                // the fetch, no order is asked for unless the callback runs.
                content = FramedRoute::grantedOrNoAccess(
                    context, FramedRoute::storedRole(context), EditOrderPage::route,
                    [&context, &sellers, &clients, stored, editing, id = *orderId] {
                        return std::make_unique<EditOrderPage>(
                            context, sellers, clients,
                            std::make_unique<EditOrderBloc>(context.ui, context.vault,
                                                            context.auth.userData(), stored,
                                                            editing),
                            id);
                    });
            } else {
                content = std::make_unique<order_editor::OrderNotFound>();
            }
            // The page and the not-found panel get the same home frame, tied to the orders route.
            return FramedRoute::inHomeFrame(context, std::move(content), OrdersPage::route);
        }));
}
