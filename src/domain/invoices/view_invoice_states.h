#pragma once

#include "domain/documents/document_view_states.h"
#include "platform/bloc/bloc.h"
#include "records/invoices/view_invoice_state_model.h"

// The plain state of the invoice view: show the invoice as it was fetched.
class ViewInvoiceStates : public DocumentViewState<ViewInvoiceStateModel> {
public:
    using StatusState::StatusState;
};

// The invoice is being fetched: the page shows the loading indicator.
class LoadingInvoice : public WithStatus<ViewInvoiceStates, DocumentViewStatus::Loading> {
public:
    using WithStatus::WithStatus;
};

// The server has no such invoice. (The page's not-found view, of the same
// name, lives in the view's namespace.)
class InvoiceNotFound : public WithStatus<ViewInvoiceStates, DocumentViewStatus::NotFound> {
public:
    using WithStatus::WithStatus;
};

// The invoice could not be had for another reason.
class InvoiceErrorPage : public WithStatus<ViewInvoiceStates, DocumentViewStatus::Error> {
public:
    using WithStatus::WithStatus;
};

// One-shot: the model's printed document is ready to show; followed at once by
// the plain state.
class ShowViewInvoice : public WithStatus<ViewInvoiceStates, DocumentViewStatus::Printed> {
public:
    using WithStatus::WithStatus;
};
