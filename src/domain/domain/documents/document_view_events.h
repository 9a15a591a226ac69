#pragma once

#include "contract/templates/generate_template_request.h"

// What a stored document's view asks of its holder; a feature names them as
// its own (FetchInvoice...).

// Loads the document that `request` names.
template <typename Request> class FetchDocumentEvent {
public:
    explicit FetchDocumentEvent(Request request)
        : request(request) {}
    Request request;
};

// "Print": the document's template from the server; `Model` makes it the
// view's own event.
template <typename Model> class PrintDocumentEvent {
public:
    explicit PrintDocumentEvent(GenerateTemplateRequest request)
        : request(std::move(request)) {}
    GenerateTemplateRequest request;
};
