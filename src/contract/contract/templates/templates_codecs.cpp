// The codecs of the templates' records, compiled once here (platform/json/json.h).
#include "contract/shared/identifier_requests.h"
#include "contract/templates/generate_template_request.h"
#include "contract/templates/template_requests.h"
#include "contract/templates/templates_page_model.h"
#include "platform/json/json.h"

KELO_JSON_CODECS(TemplateModel);
KELO_JSON_CODECS(TemplatesPageModel);
KELO_JSON_CODECS(GenerateTemplateRequest);
KELO_JSON_CODECS(CreateTemplateRequest);
KELO_JSON_CODECS(UpdateTemplateRequest);
KELO_JSON_CODECS(DeleteTemplateRequest);
