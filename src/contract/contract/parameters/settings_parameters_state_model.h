#pragma once

#include "contract/parameters/parameter_model.h"
#include "contract/shared/list_page_state_model.h"

// One page of the parameter settings list.
using SettingsParametersStateModel = ListPageStateModel<ParameterModel, "parameters">;
