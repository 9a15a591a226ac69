#pragma once

#include "domain/imports/import_rows_event.h"
#include "domain/shared/list/list_events.h"
#include "records/catalog/family_model.h"
#include "records/catalog/family_requests.h"
#include "records/catalog/migrate_family_request.h"
#include "records/shared/identifier_requests.h"

// The events of the families settings tab.
using SearchFamiliesEvent = ListSearchEvent<struct SearchFamiliesTag>;
using ShowFamilyInfoEvent = ListRecordEvent<struct ShowFamilyInfoTag, FamilyModel>;
using ShowCreateFamilyEvent = ListOpenEvent<struct ShowCreateFamilyTag>;
using ShowUpdateFamilyEvent = ListRecordEvent<struct ShowUpdateFamilyTag, FamilyModel>;
using ShowDeleteFamilyEvent = ListRecordEvent<struct ShowDeleteFamilyTag, FamilyModel>;
using CreateFamilyEvent = ListWriteEvent<struct CreateFamilyTag, CreateFamilyRequest>;
using UpdateFamilyEvent = ListWriteEvent<struct UpdateFamilyTag, UpdateFamilyRequest>;
using DeleteFamilyEvent = ListWriteEvent<struct DeleteFamilyTag, DeleteFamilyRequest>;
// Asks what giving the family's taxes to its products would change, to
// confirm it (ShowUpdateFamilyTaxes) or say that nothing would.
using AskFamilyTaxesEvent = ListRecordEvent<struct AskFamilyTaxesTag, FamilyModel>;
// Gives the family's stored taxes to every product of the family.
using UpdateFamilyTaxesEvent =
    ListWriteEvent<struct UpdateFamilyTaxesTag, UpdateFamilyProductsTaxesRequest>;
// The families of an import file.
using MigrateFamiliesEvent = ImportRowsEvent<struct MigrateFamiliesTag, MigrateFamilyRequest>;
