#pragma once

#include "records/shared/search_requests.h"
#include "records/templates/generate_template_request.h"

// What the order view asks of its ViewOrderBloc. The order-editing editor has
// events of the same names, so these live in the view's namespace.
namespace view_order {

class ViewOrderEvents {};

// Loads the order to show.
class FetchOrder : public ViewOrderEvents {
public:
    explicit FetchOrder(SearchOrderRequest request)
        : request(request) {}
    SearchOrderRequest request;
};

// "Print": the order's document from the server.
class GenerateTemplateOrderEvent : public ViewOrderEvents {
public:
    explicit GenerateTemplateOrderEvent(GenerateTemplateRequest request)
        : request(std::move(request)) {}
    GenerateTemplateRequest request;
};

} // namespace view_order
