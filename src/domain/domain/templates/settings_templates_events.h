#pragma once

#include "contract/shared/identifier_requests.h"
#include "contract/templates/generate_template_request.h"
#include "contract/templates/template_model.h"
#include "contract/templates/template_requests.h"
#include "domain/shared/list/list_events.h"

// The events of the templates settings tab. There is no information or edit
// dialog: the default flag is switched from the table.
using SearchTemplatesEvent = ListSearchEvent<struct SearchTemplatesTag>;
using ShowCreateTemplateEvent = ListOpenEvent<struct ShowCreateTemplateTag>;
using ShowDeleteTemplateEvent = ListRecordEvent<struct ShowDeleteTemplateTag, TemplateModel>;
using CreateTemplateEvent = ListWriteEvent<struct CreateTemplateTag, CreateTemplateRequest>;
using DeleteTemplateEvent = ListWriteEvent<struct DeleteTemplateTag, DeleteTemplateRequest>;
using UpdateTemplateEvent = ListWriteEvent<struct UpdateTemplateTag, UpdateTemplateRequest>;

// Asks the server for a preview of a template as a PDF document.
class ShowTemplateEvent {
public:
    explicit ShowTemplateEvent(GenerateTemplateRequest request)
        : request(std::move(request)) {}
    GenerateTemplateRequest request;
};
