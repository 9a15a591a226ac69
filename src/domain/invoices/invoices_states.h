#pragma once

#include "domain/shared/list/list_states.h"
#include "platform/bloc/bloc.h"
#include "records/invoices/invoice_model.h"
#include "records/invoices/invoice_state_model.h"

#include <QString>

// Every state of InvoicesBloc carries the page of invoices on show; the plain
// InvoicesStates means "show the list".
class InvoicesStates : public ListState<InvoiceStateModel> {
public:
    using ListState::ListState;
};

// A search is under way: the page shows the loading indicator.
class LoadingInvoices : public ListLoading<InvoicesStates> {
public:
    using ListLoading::ListLoading;
};

// A change succeeded; the text is translated already.
class InvoicesMessage : public ListMessage<InvoicesStates> {
public:
    using ListMessage::ListMessage;
};

// One-shot: opens the invalidate confirmation of the row; followed at once by
// InvoicesStates.
class ShowCancelInvoice : public ListDialogState<InvoicesStates, InvoiceModel> {
public:
    using ListDialogState::ListDialogState;
};

// The order and credit-note lists have a state of this name too.
namespace invoices {

// One-shot: opens the ERP's report; `record` is the report as the server keeps
// it. Followed at once by InvoicesStates.
class ShowErrorErpState : public ListDialogState<InvoicesStates, QString> {
public:
    using ListDialogState::ListDialogState;
};

} // namespace invoices
