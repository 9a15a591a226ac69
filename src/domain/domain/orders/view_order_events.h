#pragma once

#include "domain/documents/document_view_events.h"
#include "records/orders/view_order_state_model.h"
#include "records/shared/search_requests.h"

// What the order view asks of its ViewOrderBloc: the order to show, and
// "Print". The order-editing editor has events of the same names, so these
// live in the view's namespace.
namespace view_order {
using FetchOrder = FetchDocumentEvent<SearchOrderRequest>;
using GenerateTemplateOrderEvent = PrintDocumentEvent<ViewOrderStateModel>;
} // namespace view_order
