#pragma once

#include "platform/bloc/status_state.h"

// What a state of a stored document's view tells its page: the document as it
// stands, its fetch under way, failed for want of the document or otherwise,
// or its printed document ready to show (one-shot).
enum class DocumentViewStatus { Shown, Loading, NotFound, Error, Printed };

// The plain state of a stored document's view over its model `M`.
template <typename M>
using DocumentViewState = StatusState<M, DocumentViewStatus, DocumentViewStatus::Shown>;
