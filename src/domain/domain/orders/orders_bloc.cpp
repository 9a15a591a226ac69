/*
 * Wires each order event to its effect in the constructor: a search becomes a page read, the two
 * show events become dialog states, and the writes call the repository. The question whether a new
 * order may start bypasses these events and answers through callbacks.
 */
#include "domain/orders/orders_bloc.h"

#include "domain/orders/order_number_check.h"

OrdersBloc::OrdersBloc(UIBloc &ui, std::shared_ptr<OrdersRepositoryInterface> repository)
    : ListBloc(OrdersStateModel::empty(), ui)
    , _orders(std::move(repository)) {
    // The handlers capture this shared pointer by value, so each keeps the repository alive by
    // itself. The `repository` parameter would be null here, since the initializer list has
    // already moved from it.
    const auto orders = _orders;
    searches<SearchOrderEvent>(
        [orders](const PaginationMetadataModel &page) { return orders->orders(page); });
    opensDialog<ShowDeleteOrder>(&ShowDeleteOrderEvent::order);
    opensDialog<ShowErrorErpState>(&ShowErrorERPEvent::error);
    writes<DeleteOrderEvent>(
        [orders](const DeleteOrderEvent &event) { return orders->delete_(event.request); },
        QStringLiteral("Order deleted successfully"),
        ListFailure::fixed(QStringLiteral("Error deleting order")));
    writes<SendToERPEvent>(
        [orders](const SendToERPEvent &event) { return orders->sendToERP(event.id); },
        QStringLiteral("Order sent successfully"),
        ListFailure::fixed(QStringLiteral("Error sending order")));
    writes<SendAllToERPEvent>(
        [orders](const SendAllToERPEvent &) { return orders->sendAllToERP(); },
        QStringLiteral("Orders sent successfully"),
        ListFailure::fixed(QStringLiteral("Error sending order")));
}

void OrdersBloc::askNewOrder(QObject *context, std::function<void()> allowedThen,
                             std::function<void()> finished) const {
    OrderNumberCheck::ask(context, ui(), std::move(allowedThen), std::move(finished), _orders);
}
