#pragma once

#include "platform/bloc/bloc.h"
#include "records/invoices/view_invoice_state_model.h"

// The plain state of the invoice view: show the invoice as it was fetched.
class ViewInvoiceStates : public ModelState<ViewInvoiceStateModel> {
public:
    using ModelState::ModelState;
};

// The invoice is being fetched: the page shows the loading indicator.
class LoadingInvoice : public ViewInvoiceStates {
public:
    using ViewInvoiceStates::ViewInvoiceStates;
};

// The server has no such invoice. (The page's not-found view, of the same
// name, lives in the view's namespace.)
class InvoiceNotFound : public ViewInvoiceStates {
public:
    using ViewInvoiceStates::ViewInvoiceStates;
};

// The invoice could not be had for another reason.
class InvoiceErrorPage : public ViewInvoiceStates {
public:
    using ViewInvoiceStates::ViewInvoiceStates;
};

// One-shot: the model's printed document is ready to show; followed at once by
// the plain state.
class ShowViewInvoice : public ViewInvoiceStates {
public:
    using ViewInvoiceStates::ViewInvoiceStates;
};
