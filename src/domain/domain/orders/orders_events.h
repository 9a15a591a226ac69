#pragma once

#include "contract/shared/identifier_requests.h"
#include "contract/shared/pagination_metadata_model.h"
#include "domain/shared/request_event.h"
#include "records/orders/order_model.h"

#include <QString>

// What the orders page, its table and its dialogs ask of OrdersBloc.
class OrdersEvents {};

// One page of the order list: page number, sort and search text all come from
// the record.
class SearchOrderEvent : public OrdersEvents {
public:
    explicit SearchOrderEvent(PaginationMetadataModel metadata)
        : metadata(std::move(metadata)) {}
    PaginationMetadataModel metadata;
};

// Cancels an order: the server's delete of orders.
using DeleteOrderEvent = RequestEvent<struct DeleteOrderEventTag, DeleteOrderRequest>;

// Passes one order on to the ERP.
class SendToERPEvent : public OrdersEvents {
public:
    explicit SendToERPEvent(qint64 id)
        : id(id) {}
    qint64 id;
};

// Passes every pending order on to the ERP.
class SendAllToERPEvent : public OrdersEvents {};

// Requests to open a dialog; the page opens it on the matching one-shot state.
class ShowDeleteOrderEvent : public OrdersEvents {
public:
    explicit ShowDeleteOrderEvent(OrderModel order)
        : order(std::move(order)) {}
    OrderModel order;
};

class ShowErrorERPEvent : public OrdersEvents {
public:
    explicit ShowErrorERPEvent(QString error)
        : error(std::move(error)) {}
    QString error;
};
