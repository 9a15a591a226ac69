#pragma once

#include "domain/shared/list/list_events.h"
#include "records/catalog/tax_model.h"
#include "records/catalog/tax_requests.h"
#include "records/shared/identifier_requests.h"

// The events of the taxes settings tab.
using SearchTaxesEvent = ListSearchEvent<struct SearchTaxesTag>;
using ShowTaxInfoEvent = ListRecordEvent<struct ShowTaxInfoTag, TaxModel>;
using ShowCreateTaxEvent = ListOpenEvent<struct ShowCreateTaxTag>;
using ShowUpdateTaxEvent = ListRecordEvent<struct ShowUpdateTaxTag, TaxModel>;
using ShowDeleteTaxEvent = ListRecordEvent<struct ShowDeleteTaxTag, TaxModel>;
using CreateTaxEvent = ListWriteEvent<struct CreateTaxTag, CreateTaxRequest>;
using UpdateTaxEvent = ListWriteEvent<struct UpdateTaxTag, UpdateTaxRequest>;
using DeleteTaxEvent = ListWriteEvent<struct DeleteTaxTag, DeleteTaxRequest>;
