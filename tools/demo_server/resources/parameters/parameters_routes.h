#pragma once

#include "resources/routes.h"

// The company's parameters as the pickers and the parameters page read them,
// and their editing.
void addParametersRoutes(Routes &routes);
