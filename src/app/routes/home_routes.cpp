/*
 * Builds the route table for the clients, orders, invoices, credit notes and kitchen pages. A
 * framed row gets a function that takes what it needs from the RouterState, posts any events that
 * load data, and returns a PageFactory holding copies of the values. The row for editing an order
 * instead builds its content and frame itself. Events go to holders looked up in the registry when
 * a row's function runs, so these must be registered before the row is opened.
 */
#include "app/routes/home_routes.h"

#include "domain/clients/clients_bloc.h"
#include "domain/credit_notes/credit_notes_bloc.h"
#include "domain/invoices/invoices_bloc.h"
#include "domain/kitchen/kitchen_bloc.h"
#include "domain/orders/orders_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/registry/locator.h"
#include "records/shared/permissions/route_paths.h"
#include "ui/clients/clients_page.h"
#include "ui/credit_notes/credit_notes_page.h"
#include "ui/credit_notes/new_credit_note_page.h"
#include "ui/credit_notes/view_credit_note_page.h"
#include "ui/invoices/invoices_page.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/invoices/view_invoice_page.h"
#include "ui/kitchen/kitchen_page.h"
#include "ui/order_editor/order_not_found.h"
#include "ui/orders/edit_order_page.h"
#include "ui/orders/new_order_page.h"
#include "ui/orders/orders_page.h"
#include "ui/orders/view_order_page.h"
#include "ui/shared/navigation/list_query.h"
#include "ui/shell/framed_route.h"

const std::vector<Route> &HomeRoutes::routes() {
    // Only the rows are made on the first call. The holders are looked up inside the functions, so
    // the list, which lasts for the run, keeps no pointer to a holder that a sign-out replaces.
    static const std::vector<Route> list = {
        // "/home" has no page of its own.
        Route::redirectTo(RoutePaths::home, RoutePaths::dashboard),
        FramedRoute::home(ClientsPage::route, NavigationItems::clients,
                          [](const RouterState &state) {
                              // One ListQuery feeds both the search event and the page, so the
                              // page starts with the same page number, order and search text as
                              // the search that was posted.
                              const ListQuery query = ListQuery::read(state);
                              locator.get<ClientsBloc>()->add(SearchClientEvent(query.record()));
                              // The client form's seller pickers read this list.
                              locator.get<SellersBloc>()->add(FetchSellers());
                              // The query is captured by value: the local ends with this function,
                              // and the factory is run after that.
                              return PageFactory([query] {
                                  return std::make_unique<ClientsPage>(
                                      query.page, query.orderBy, query.orderType, query.query);
                              });
                          }),
        FramedRoute::home(OrdersPage::route, NavigationItems::orders,
                          [](const RouterState &state) {
                              const ListQuery query = ListQuery::read(state);
                              // The search is posted before the factory is returned, so it goes
                              // out whether or not a page is then made.
                              locator.get<OrdersBloc>()->add(SearchOrderEvent(query.record()));
                              return PageFactory([query] {
                                  return std::make_unique<OrdersPage>(query.page, query.orderBy,
                                                                      query.orderType, query.query);
                              });
                          }),
        // Without a number the view asks for order 0, which the server does not know.
        FramedRoute::home(ViewOrderPage::route, NavigationItems::orders,
                          [](const RouterState &state) {
                              // With "orderId=15" the page gets 15; without a usable number it
                              // gets an empty optional, not a 0, and deals with that itself. No
                              // event is posted here, so loading the order is left to the page.
                              const std::optional<int> id = state.queryInt("orderId");
                              return PageFactory([id] {
                                  return std::make_unique<ViewOrderPage>(
                                      id ? std::optional<qint64>(*id) : std::nullopt);
                              });
                          }),
        FramedRoute::home(InvoicesPage::route, NavigationItems::invoices,
                          [](const RouterState &state) {
                              const ListQuery query = ListQuery::read(state);
                              // The event and the page must keep using the same query, or the list
                              // shown would not match the page's own search and order.
                              locator.get<InvoicesBloc>()->add(SearchInvoiceEvent(query.record()));
                              return PageFactory([query] {
                                  return std::make_unique<InvoicesPage>(
                                      query.page, query.orderBy, query.orderType, query.query);
                              });
                          }),
        // Without a number the view asks for invoice 0, which the server does not know.
        FramedRoute::home(ViewInvoicePage::route, NavigationItems::invoices,
                          [](const RouterState &state) {
                              // Handled as "orderId" is for the order view: the int is widened to
                              // qint64, and a missing number stays an empty optional.
                              const std::optional<int> id = state.queryInt("invoiceId");
                              return PageFactory([id] {
                                  return std::make_unique<ViewInvoicePage>(
                                      id ? std::optional<qint64>(*id) : std::nullopt);
                              });
                          }),
        FramedRoute::home(CreditNotesPage::route, NavigationItems::creditNotes,
                          [](const RouterState &state) {
                              const ListQuery query = ListQuery::read(state);
                              // This holder is not among the entries of AppProviders, so
                              // ProviderScope::read() would give null for it; the registry is the
                              // way to reach it.
                              locator.get<CreditNotesBloc>()->add(
                                  SearchCreditNoteEvent(query.record()));
                              return PageFactory([query] {
                                  return std::make_unique<CreditNotesPage>(
                                      query.page, query.orderBy, query.orderType, query.query);
                              });
                          }),
        // Without a number the view asks for credit note 0, which the server does not know.
        FramedRoute::home(ViewCreditNotePage::route, NavigationItems::creditNotes,
                          [](const RouterState &state) {
                              // The number is read here and copied into the factory, since the
                              // RouterState is only a reference passed to this function.
                              const std::optional<int> id = state.queryInt("creditNoteId");
                              return PageFactory([id] {
                                  return std::make_unique<ViewCreditNotePage>(
                                      id ? std::optional<qint64>(*id) : std::nullopt);
                              });
                          }),
        // Opening the board always shows every family; the stored family
        // returns with the first refresh.
        FramedRoute::home(KitchenPage::route, NavigationItems::chefView,
                          [](const RouterState &) {
                              // Nothing is read from the RouterState, so a query in the location
                              // changes neither this request nor the page.
                              locator.get<KitchenBloc>()->add(
                                  FetchOrdersEvent(KitchenOrderRequest{std::nullopt, false}));
                              return PageFactory([] { return std::make_unique<KitchenPage>(); });
                          }),
        // "clientId" carries a client's identification and "productId" a product
        // code, both taken as texts.
        FramedRoute::home(NewOrderPage::route, NavigationItems::orders,
                          [](const RouterState &state) {
                              // The sellers are asked for anew each time this function runs, ahead
                              // of the page being made.
                              locator.get<SellersBloc>()->add(FetchSellers());
                              // Kept as text, "clientId=0012" reaches the page with its zeros,
                              // which a number would lose.
                              const auto client = state.queryParameter("clientId");
                              const auto product = state.queryParameter("productId");
                              return PageFactory([client, product] {
                                  return std::make_unique<NewOrderPage>(client, product);
                              });
                          }),
        // As the new order's: texts to search, taken as they came.
        FramedRoute::home(NewInvoicePage::route, NavigationItems::invoices,
                          [](const RouterState &state) {
                              locator.get<SellersBloc>()->add(FetchSellers());
                              const auto client = state.queryParameter("clientId");
                              const auto product = state.queryParameter("productId");
                              // Neither value is checked here, so the page must cope with a
                              // missing or unknown client or product.
                              return PageFactory([client, product] {
                                  return std::make_unique<NewInvoicePage>(client, product);
                              });
                          }),
        FramedRoute::home(NewCreditNotePage::route, NavigationItems::creditNotes,
                          [](const RouterState &) {
                              // This form takes no client or product from the location, unlike the
                              // new order and the new invoice; such parameters are ignored.
                              locator.get<SellersBloc>()->add(FetchSellers());
                              return PageFactory(
                                  [] { return std::make_unique<NewCreditNotePage>(); });
                          }),
        // An "orderId" that is not a whole number names no order: the not-found
        // panel, whatever the role may open.
        Route::page(EditOrderPage::route,
                    [](const RouterState &state) {
                        // Posted before the number is checked, so the sellers are fetched even
                        // when the not-found panel is what opens.
                        locator.get<SellersBloc>()->add(FetchSellers());
                        const std::optional<int> orderId = state.queryInt("orderId");
                        std::unique_ptr<QWidget> content;
                        // "orderId=15" takes the first branch with 15, while "orderId=abc" leaves
                        // the optional empty and takes the second.
                        if (orderId) {
                            // The page is passed as a function, so no EditOrderPage exists until
                            // that function is called. The number is copied into it and does not
                            // depend on the local optional.
                            content = FramedRoute::grantedOrNoAccess(
                                FramedRoute::storedRole(), EditOrderPage::route,
                                [id = *orderId] { return std::make_unique<EditOrderPage>(id); });
                        } else {
                            content = std::make_unique<order_editor::OrderNotFound>();
                        }
                        // Both branches meet here, so the page and the not-found panel get the
                        // same frame with orders as the navigation item. Route::page is given the
                        // finished widget and no PageFactory, which is why the frame is added by
                        // hand; the content is moved and must not be used afterwards.
                        return FramedRoute::inHomeFrame(std::move(content),
                                                        NavigationItems::orders);
                    }),
    };
    return list;
}
