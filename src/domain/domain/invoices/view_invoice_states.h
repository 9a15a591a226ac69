#pragma once

#include "domain/documents/document_view_states.h"
#include "records/invoices/view_invoice_state_model.h"

// The states of the invoice view: the invoice as it was fetched, its fetch,
// and its printed document. (The page's not-found view, also named
// InvoiceNotFound, lives in the view's namespace.)
using ViewInvoiceStates = DocumentViewState<ViewInvoiceStateModel>;
using LoadingInvoice = DocumentViewStates<ViewInvoiceStateModel>::Loading;
using InvoiceNotFound = DocumentViewStates<ViewInvoiceStateModel>::NotFound;
using InvoiceErrorPage = DocumentViewStates<ViewInvoiceStateModel>::Error;
using ShowViewInvoice = DocumentViewStates<ViewInvoiceStateModel>::Printed;
