#pragma once

#include "resources/documents/billed_documents.h"
#include "resources/routes.h"

struct DocumentRows;

// Invoices: the list, one invoice, invalidation, the passing on to the tax
// authority or the ERP, and the invoices made from orders with their payments.
namespace invoices {

// The routes it shares with the other billed documents.
extern const BilledDocuments billed;

// How the invoice list and view answer from a stored invoice.
const DocumentRows &documentRows();

Reply fromOrder(const Resources &r, const Call &call);
Reply fromOrders(const Resources &r, const Call &call);
Reply pay(const Resources &r, const Call &call);

} // namespace invoices

// Adds this folder's routes to the server's table.
void addInvoicesRoutes(Routes &routes);
