#pragma once

#include "resources/routes.h"

// Orders: the lists, one order, creation, update, cancellation and the
// passing on to the ERP.
namespace orders {

Reply list(const Resources &r, const Call &call);
Reply invoiceSearch(const Resources &r, const Call &call);
Reply one(const Resources &r, const Call &call);
Reply create(const Resources &r, const Call &call);
Reply update(const Resources &r, const Call &call);
Reply cancel(const Resources &r, const Call &call);
Reply send(const Resources &r, const Call &call);
Reply sendAll(const Resources &r, const Call &call);

} // namespace orders

// Adds this folder's routes to the server's table.
void addOrdersRoutes(Routes &routes);
