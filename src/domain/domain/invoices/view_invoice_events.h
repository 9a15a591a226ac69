#pragma once

#include "domain/documents/document_view_events.h"
#include "records/invoices/view_invoice_state_model.h"
#include "records/shared/search_requests.h"

// What the invoice view asks of its ViewInvoiceBloc: the invoice to show, and
// "Print".
using FetchInvoice = FetchDocumentEvent<SearchInvoiceRequest>;
using GenerateTemplateInvoiceEvent = PrintDocumentEvent<ViewInvoiceStateModel>;
