#pragma once

#include "resources/routes.h"

class TemplateProblem;

// The document templates and the printed documents.
namespace templates {

Reply search(const Resources &r, const Call &call);
Reply create(const Resources &r, const Call &call);
Reply update(const Resources &r, const Call &call);
Reply remove(const Resources &r, const Call &call);
Reply print(const Resources &r, const Call &call);

// 422 with what is wrong with a template, where, and in English:
// {"problem": "unknownPlaceholder", "name": "totl", "line": 12, "message": "..."}.
Reply refused(const TemplateProblem &problem);

} // namespace templates

// Adds this folder's routes to the server's table.
void addTemplatesRoutes(Routes &routes);
