/*
 * Supplies the order view with its two server operations: fetching an order and choosing the
 * template request that prints it.
 */
#include "domain/orders/view_order_bloc.h"

#include "server/orders/orders_repository.h"

using namespace view_order;

ViewOrderBloc::ViewOrderBloc()
    : DocumentViewBloc(ViewOrderStateModel::empty(), printErrorText) {
    // The event is taken by value, so the coroutine owns its request across the wait.
    fetches<FetchOrder>([](FetchOrder event) -> QCoro::Task<ViewOrderStateModel> {
        const EditOrderStateModel found = co_await OrdersRepository().order(event.request);
        co_return ViewOrderStateModel::fromEdit(found);
    });
    prints<GenerateTemplateOrderEvent>(
        [](qint64 id) { return GenerateTemplateRequest::forOrder(id); });
}
