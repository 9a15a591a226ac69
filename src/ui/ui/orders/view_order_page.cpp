/*
 * Sets up the general document view page for a single order. The base class takes over the bloc
 * and gets a function that makes the page's parts from it: titles, the return route, the order's
 * facts and the Edit button. Those parts are closures over the bloc, and the constructor's body
 * then asks the bloc to fetch the order.
 */
#include "ui/orders/view_order_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "records/orders/orders_permissions.h"
#include "ui/documents/client_info.h"
#include "ui/order_editor/order_not_found.h"
#include "ui/orders/orders_table.h"
#include "ui/shared/navigation/router.h"

ViewOrderPage::ViewOrderPage(const AppContext &context, std::unique_ptr<ViewOrderBloc> holder,
                             std::optional<qint64> orderId, QWidget *parent)
    : OwnedDocumentViewPage(
          context, std::move(holder),
          [](ViewOrderBloc *bloc) -> Parts {
              // Edit applies to every state but "Completed", which is wider than the order list,
              // where only an "Active" order offers it.
              return {
                  .objectName = QStringLiteral("viewOrderPage"),
                  .title = QStringLiteral("Order"),
                  .returnRoute = RoutePaths::orders,
                  .notFound = [] { return new order_editor::OrderNotFound; },
                  .view = {
                      .facts =
                          [bloc] {
                              // The model is read inside the closure, at each call: when the parts
                              // are described the order has not been requested yet, so values
                              // copied at that point would not be the order's.
                              const ViewOrderStateModel &order = bloc->model();
                              return document_view::ClientInfo::numberAndDay(
                                  QStringLiteral("Order Number"), order.numberOrder,
                                  QStringLiteral("Order Date"), order.orderDate);
                          },
                      .lead = document_view::DocumentButtons::Lead{
                          .key = QStringLiteral("Edit"),
                          .icon = QStringLiteral(":/assets/icons/edit.svg"),
                          .name = QStringLiteral("editButton"),
                          .press =
                              [bloc](QWidget *context) {
                                  // Takes the id from the bloc's model at the press rather than
                                  // from `orderId`, which may be empty.
                                  Router::go(context, orders::OrdersTable::orderLink(
                                                          RoutePaths::editOrder, bloc->model().id));
                              },
                          .applies =
                              [bloc] { return bloc->model().state != QLatin1String("Completed"); },
                      }}};
          },
          parent) {
    // A missing id is requested as 0 instead of skipping the fetch. This has to stay in the body,
    // since bloc() belongs to the base class, which must be constructed first.
    bloc()->add(view_order::FetchOrder(SearchOrderRequest{orderId.value_or(0)}));
}
