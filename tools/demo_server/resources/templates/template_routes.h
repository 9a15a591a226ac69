#pragma once

#include "contract/templates/generate_template_request.h"
#include "http/refusal.h"
#include "resources/routes.h"

class TemplateProblem;

// The printed documents (print_routes).
namespace templates {

// An order, invoice or credit note, or a template's preview, as the base64
// text of its PDF.
QString print(const Resources &r, const Call &call, const GenerateTemplateRequest &request);

// 422 with what is wrong with a template, where, and in English:
// {"problem": "unknownPlaceholder", "name": "totl", "line": 12, "message": "..."}.
Refusal refused(const TemplateProblem &problem);

} // namespace templates

// Adds this folder's routes to the server's table: the document templates and
// the printed documents.
void addTemplatesRoutes(Routes &routes);
