#pragma once

#include "contract/orders/create_order_request.h"
#include "contract/orders/update_order_request.h"
#include "contract/shared/identifier_requests.h"
#include "resources/routes.h"

// Orders: the lists, one order, creation, update, cancellation and the
// passing on to the ERP.
namespace orders {

Reply list(const Resources &r, const Call &call);
Reply invoiceSearch(const Resources &r, const Call &call);
Reply one(const Resources &r, const Call &call);
qint64 create(const Resources &r, const Call &call, const CreateOrderRequest &request);
void update(const Resources &r, const Call &call, const UpdateOrderRequest &request);
void cancel(const Resources &r, const Call &call, const DeleteOrderRequest &request);
void send(const Resources &r, const Call &call, const PathId &order);
void sendAll(const Resources &r, const Call &call);

} // namespace orders

// Adds this folder's routes to the server's table.
void addOrdersRoutes(Routes &routes);
