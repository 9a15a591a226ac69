#pragma once

#include "resources/documents/billed_documents.h"
#include "resources/routes.h"

// Credit notes: the list, one credit note, invalidation, the passing on to
// the tax authority or the ERP, and the credit notes prepared from invoices.
namespace credit_notes {

// The routes it shares with the other billed documents.
extern const BilledDocuments billed;

Reply completedInvoices(const Resources &r, const Call &call);
Reply fromInvoice(const Resources &r, const Call &call);

} // namespace credit_notes

// Adds this folder's routes to the server's table.
void addCreditNotesRoutes(Routes &routes);
