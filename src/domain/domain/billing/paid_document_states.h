#pragma once

#include "domain/order_editor/order_editor_states.h"
#include "platform/bloc/status_state.h"

// The states of a billing document's editor (a new invoice, a new credit
// note), over the document `Kind::Draft`: the plain state, and the statuses of
// its way from its source documents (`Kind::Sources`) to its payments and its
// printed document. A kind names them in its own namespace
// (new_invoice::InvoiceOrderLoading...).
namespace billed {

// The plain state: show the document as it stands.
template <typename Kind> using DraftState = order_editor::EditorState<typename Kind::Draft>;

template <typename Kind> struct PaidDocumentStates {
    using Plain = DraftState<Kind>;
    template <order_editor::EditorStatus S> using Signal = WithStatus<Plain, S>;
    template <order_editor::EditorStatus S>
    using Found = order_editor::StateWith<Plain, S, typename Kind::Sources>;
    using Status = order_editor::EditorStatus;

    // A search for source documents is running.
    using SourceLoading = Signal<Status::SourceLoading>;
    // Source documents are being made into the document: the page shows only
    // a busy mark.
    using Converting = Signal<Status::Converting>;
    // Open the source pop-up with these documents (result()).
    using SourcesFound = Found<Status::SourcesFound>;
    // The source pop-up's own search has new results.
    using SourcesPopup = Found<Status::SourcesPopup>;
    // Open the payment dialog.
    using ShowCreatePayment = Signal<Status::ShowCreatePayment>;
    // A payment is being recorded, or the payment views are reading the
    // document's payment state: they show a busy mark.
    using CheckingPayments = Signal<Status::CheckingPayments>;
    // A payment was recorded: the payment views read the payment state again.
    // The model already names the created document (invoiceHeaderId).
    using CheckPayments = Signal<Status::CheckPayments>;
    // A payment was recorded: the payment form works out what is still due.
    using Paid = Signal<Status::Paid>;
    // The document exists on the server: the payment dialog can no longer be
    // closed without finishing.
    using DisableExit = Signal<Status::DisableExit>;
    // Nothing is due: the payment form shows the document's payments.
    using Payments = Signal<Status::Payments>;
    // The document was printed: open the document view for the model's document.
    using ShowDocument = Signal<Status::ShowDocument>;
};

} // namespace billed
