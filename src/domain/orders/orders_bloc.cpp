/*
 * Connects the events of the order list to the orders repository and to the list's dialogs.
 * Searches fetch the page described by the pagination metadata, dialog events hand over the record
 * they carry, and writes pair a repository call with a success text and a failure text.
 */
#include "domain/orders/orders_bloc.h"

#include "server/orders/orders_repository.h"

OrdersBloc::OrdersBloc()
    : ListBloc(OrdersStateModel::initial()) {
    searches<SearchOrderEvent>(
        [](const PaginationMetadataModel &page) { return OrdersRepository().orders(page); });
    opensDialog<ShowDeleteOrder>(&ShowDeleteOrderEvent::order);
    // Opens from the error the event already carries, so no repository call is made here.
    opensDialog<ShowErrorErpState>(&ShowErrorERPEvent::error);
    writes<DeleteOrderEvent>(
        [](const DeleteOrderEvent &event) { return OrdersRepository().delete_(event.request); },
        QStringLiteral("Order deleted successfully"),
        ListFailure::fixed(QStringLiteral("Error deleting order")));
    writes<SendToERPEvent>(
        [](const SendToERPEvent &event) { return OrdersRepository().sendToERP(event.id); },
        QStringLiteral("Order sent successfully"),
        ListFailure::fixed(QStringLiteral("Error sending order")));
    // The event carries nothing to select orders by, so the repository call takes no argument; its
    // failure text is the same as for a single order.
    writes<SendAllToERPEvent>(
        [](const SendAllToERPEvent &) { return OrdersRepository().sendAllToERP(); },
        QStringLiteral("Orders sent successfully"),
        ListFailure::fixed(QStringLiteral("Error sending order")));
}
