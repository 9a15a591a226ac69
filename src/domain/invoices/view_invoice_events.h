#pragma once

#include "records/shared/search_requests.h"
#include "records/templates/generate_template_request.h"

// What the invoice view asks of its ViewInvoiceBloc.
class ViewInvoiceEvents {};

// Loads the invoice to show.
class FetchInvoice : public ViewInvoiceEvents {
public:
    explicit FetchInvoice(SearchInvoiceRequest request)
        : request(request) {}
    SearchInvoiceRequest request;
};

// "Print": the invoice's document from the server.
class GenerateTemplateInvoiceEvent : public ViewInvoiceEvents {
public:
    explicit GenerateTemplateInvoiceEvent(GenerateTemplateRequest request)
        : request(std::move(request)) {}
    GenerateTemplateRequest request;
};
