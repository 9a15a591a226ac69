#pragma once

#include "records/shared/search_requests.h"
#include "records/templates/generate_template_request.h"

// What the credit-note view asks of its ViewCreditNoteBloc.
class ViewCreditNoteEvents {};

// Loads the credit note to show.
class FetchCreditNote : public ViewCreditNoteEvents {
public:
    explicit FetchCreditNote(SearchCreditNoteRequest request)
        : request(request) {}
    SearchCreditNoteRequest request;
};

// "Print": the credit note's document from the server.
class GenerateTemplateCreditNoteEvent : public ViewCreditNoteEvents {
public:
    explicit GenerateTemplateCreditNoteEvent(GenerateTemplateRequest request)
        : request(std::move(request)) {}
    GenerateTemplateRequest request;
};
