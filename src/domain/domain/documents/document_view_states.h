#pragma once

#include "platform/bloc/status_state.h"

// What a state of a stored document's view tells its page: the document as it
// stands, its fetch under way, failed for want of the document or otherwise,
// or its printed document ready to show (one-shot).
enum class DocumentViewStatus { Shown, Loading, NotFound, Error, Printed };

// The plain state of a stored document's view over its model `M`.
template <typename M>
using DocumentViewState = StatusState<M, DocumentViewStatus, DocumentViewStatus::Shown>;

// The states of a stored document's view over its model `M`; a feature names
// them as its own (LoadingInvoice...).
template <typename M> struct DocumentViewStates {
    using Plain = DocumentViewState<M>;
    // The document is being fetched: the page shows the loading indicator.
    using Loading = WithStatus<Plain, DocumentViewStatus::Loading>;
    // The server has no such document.
    using NotFound = WithStatus<Plain, DocumentViewStatus::NotFound>;
    // The document could not be had for another reason.
    using Error = WithStatus<Plain, DocumentViewStatus::Error>;
    // One-shot: the model's printed document is ready to show; followed at
    // once by the plain state.
    using Printed = WithStatus<Plain, DocumentViewStatus::Printed>;
};
