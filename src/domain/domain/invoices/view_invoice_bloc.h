#pragma once

#include "domain/billing/view_billed_document_bloc.h"
#include "domain/invoices/view_invoice_events.h"
#include "domain/invoices/view_invoice_states.h"
#include "records/invoices/invoice_kind.h"

// One stored invoice, read-only, with its payments and its printed document,
// which is named after the invoice's own number.
using ViewInvoiceBloc = ViewBilledDocumentBloc<InvoiceKind>;
