#pragma once

#include "contract/shared/list_page_state_model.h"
#include "contract/templates/template_model.h"

// One page of the template settings list, as the server's search answers it.
using TemplatesPageModel = ListPageStateModel<TemplateModel, "templates">;
