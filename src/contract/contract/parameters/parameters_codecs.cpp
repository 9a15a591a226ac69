// The codecs of the parameters' records, compiled once here (platform/json/json.h).
#include "contract/parameters/parameter_requests.h"
#include "contract/parameters/parameters_state_model.h"
#include "contract/parameters/settings_parameters_state_model.h"
#include "platform/json/json.h"

KELO_JSON_CODECS(ParameterModel);
KELO_JSON_CODECS(ParametersStateModel);
KELO_JSON_CODECS(SettingsParametersStateModel);
KELO_JSON_CODECS(CreateParameterRequest);
KELO_JSON_CODECS(UpdateParameterRequest);
KELO_JSON_CODECS(DeleteParameterRequest);
