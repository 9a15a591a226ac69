#pragma once

#include "resources/routes.h"

// Credit notes: the list, one credit note, invalidation, the passing on to
// the tax authority or the ERP, and the credit notes prepared from invoices.
namespace credit_notes {

Reply list(const Resources &r, const Call &call);
Reply one(const Resources &r, const Call &call);
Reply cancel(const Resources &r, const Call &call);
Reply sendToSri(const Resources &r, const Call &call);
Reply send(const Resources &r, const Call &call);
Reply sendAll(const Resources &r, const Call &call);
Reply completedInvoices(const Resources &r, const Call &call);
Reply fromInvoice(const Resources &r, const Call &call);

} // namespace credit_notes
