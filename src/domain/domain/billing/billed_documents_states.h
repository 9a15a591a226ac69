#pragma once

#include "domain/shared/list/list_states.h"

#include <QString>

// The states of a list of billed documents (invoices, credit notes): every one
// carries the page on show (`Kind::Page`); the plain state means "show the
// list". A kind names them as its own (InvoicesStates, LoadingInvoices...).
namespace billed {

template <typename Kind> using DocumentsStates = ListState<typename Kind::Page>;
// A search is under way: the page shows the loading indicator.
template <typename Kind> using LoadingDocuments = ListLoading<DocumentsStates<Kind>>;
// A change succeeded; the text is translated already.
template <typename Kind> using DocumentsMessage = ListMessage<DocumentsStates<Kind>>;
// One-shot: opens the invalidate confirmation of the row; followed at once by
// the plain state.
template <typename Kind>
using ShowCancelDocument = ListDialogState<DocumentsStates<Kind>, typename Kind::Row>;
// One-shot: opens the ERP's report; `record` is the report as the server keeps
// it. Followed at once by the plain state.
template <typename Kind> using ShowErrorErpState = ListDialogState<DocumentsStates<Kind>, QString>;

} // namespace billed
