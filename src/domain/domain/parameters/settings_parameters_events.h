#pragma once

#include "domain/imports/import_rows_event.h"
#include "domain/shared/list/list_events.h"
#include "records/parameters/parameter_model.h"
#include "records/parameters/parameter_requests.h"
#include "records/shared/identifier_requests.h"

// The events of the parameters settings tab.
using SearchParametersEvent = ListSearchEvent<struct SearchParametersTag>;
using ShowParameterInfoEvent = ListRecordEvent<struct ShowParameterInfoTag, ParameterModel>;
using ShowCreateParameterEvent = ListOpenEvent<struct ShowCreateParameterTag>;
using ShowUpdateParameterEvent = ListRecordEvent<struct ShowUpdateParameterTag, ParameterModel>;
using ShowDeleteParameterEvent = ListRecordEvent<struct ShowDeleteParameterTag, ParameterModel>;
using CreateParameterEvent = ListWriteEvent<struct CreateParameterTag, CreateParameterRequest>;
using UpdateParameterEvent = ListWriteEvent<struct UpdateParameterTag, UpdateParameterRequest>;
using DeleteParameterEvent = ListWriteEvent<struct DeleteParameterTag, DeleteParameterRequest>;
// The brands of an import file.
using MigrateParametersEvent =
    ImportRowsEvent<struct MigrateParametersTag, MigrateParameterRequest>;
