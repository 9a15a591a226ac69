/*
 * Tells the shared document view how to fetch one stored order, converting the editor's model into
 * the view's own, and how to request and name its printout.
 */
#include "domain/orders/view_order_bloc.h"

#include "records/templates/print_requests.h"

using namespace view_order;

ViewOrderBloc::ViewOrderBloc(UIBloc &ui, CurrentUserData &user,
                             std::shared_ptr<OrdersRepositoryInterface> orders,
                             DocumentRepositories documents)
    : DocumentViewBloc(ViewOrderStateModel::empty(), printErrorText, ui, user,
                       std::move(documents)) {
    // `event` is taken by value so that its request lives in the coroutine frame while the call is
    // awaited.
    fetches<FetchOrder>([orders](FetchOrder event) -> QCoro::Task<ViewOrderStateModel> {
        const EditOrderStateModel found = co_await orders->order(event.request);
        co_return ViewOrderStateModel::fromEdit(found);
    });
    // Named after the order on show, not after the user's last order.
    prints<GenerateTemplateOrderEvent>(
        [](qint64 id) { return PrintRequests::forOrder(id); },
        [](const ViewOrderStateModel &order) -> std::optional<QString> {
            // An order without a number offers no name, rather than an empty one.
            if (order.numberOrder.isEmpty())
                return std::nullopt;
            return order.numberOrder;
        });
}
