#pragma once

#include "contract/shared/list_page_state_model.h"
#include "records/invoices/invoice_model.h"

// One page of an invoice list, or of the completed-invoice search of the
// new-credit-note page.
using InvoiceStateModel = ListPageStateModel<InvoiceModel, "invoices">;
