#pragma once

#include "records/billing/billed_document_line_model.h"

// One line of an invoice, as the server computed it.
using InvoiceDetailModel = BilledDocumentLineModel<"invoiceTaxDetails">;
