#pragma once

#include "domain/billing/billed_documents_states.h"
#include "records/invoices/invoice_kind.h"

// The states of InvoicesBloc: those of a list of billed documents, as the
// invoice's. The plain InvoicesStates means "show the list".
using InvoicesStates = billed::DocumentsStates<InvoiceKind>;
using LoadingInvoices = billed::LoadingDocuments<InvoiceKind>;
using InvoicesMessage = billed::DocumentsMessage<InvoiceKind>;
using ShowCancelInvoice = billed::ShowCancelDocument<InvoiceKind>;

// The order and credit-note lists have a state of this name too.
namespace invoices {
using ShowErrorErpState = billed::ShowErrorErpState<InvoiceKind>;
} // namespace invoices
