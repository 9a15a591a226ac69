#pragma once

#include "domain/billing/billed_documents_events.h"
#include "records/invoices/invoice_kind.h"

// What the invoices page, its tables and its dialogs ask of InvoicesBloc: the
// events of a list of billed documents, as the invoice's.
using InvoicesEvents = billed::DocumentsEvents<InvoiceKind>;
using SearchInvoiceEvent = billed::SearchDocumentsEvent<InvoiceKind>;
using ShowCancelInvoiceEvent = billed::ShowCancelDocumentEvent<InvoiceKind>;
using CancelInvoiceEvent = billed::CancelDocumentEvent<InvoiceKind>;
using SendAllToSRIEvent = billed::SendAllToSRIEvent<InvoiceKind>;

// Declared with the list's events; nothing posts it.
class ShowInvoiceInfoEvent : public InvoicesEvents {};

// The order and credit-note lists have events of these names too.
namespace invoices {
using SendToSRIEvent = billed::SendToSRIEvent<InvoiceKind>;
using SendToERPEvent = billed::SendToERPEvent<InvoiceKind>;
// Declared with the list's events; nothing posts it.
using SendAllToERPEvent = billed::SendAllToERPEvent<InvoiceKind>;
using ShowErrorERPEvent = billed::ShowErrorERPEvent<InvoiceKind>;
} // namespace invoices
