#pragma once

#include "records/billing/billed_document_row_model.h"
#include "records/invoices/invoice_header_model.h"

// One row of the invoice lists; its sort keys name "Invoice".
using InvoiceModel = BilledDocumentRowModel<InvoiceHeaderModel, "invoice", "Invoice">;
