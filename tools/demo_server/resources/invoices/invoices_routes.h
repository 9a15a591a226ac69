#pragma once

#include "resources/routes.h"

struct DocumentRows;

// Invoices: the list, one invoice, invalidation, the passing on to the tax
// authority or the ERP, and the invoices made from orders with their payments.
namespace invoices {

// How the invoice list and view answer from a stored invoice.
const DocumentRows &documentRows();

Reply list(const Resources &r, const Call &call);
Reply one(const Resources &r, const Call &call);
Reply cancel(const Resources &r, const Call &call);
Reply sendToSri(const Resources &r, const Call &call);
Reply sendAllToSri(const Resources &r, const Call &call);
Reply send(const Resources &r, const Call &call);
Reply fromOrder(const Resources &r, const Call &call);
Reply fromOrders(const Resources &r, const Call &call);
Reply pay(const Resources &r, const Call &call);

} // namespace invoices
