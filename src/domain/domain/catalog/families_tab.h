#pragma once

#include "contract/catalog/family_requests.h"
#include "domain/imports/import_rows_event.h"
#include "domain/shared/list/settings_list_bloc.h"
#include "domain/shared/list/settings_tab.h"
#include "records/catalog/family_taxes_change.h"
#include "records/catalog/migrate_family_request.h"
#include "server/catalog/families_repository_interface.h"

// The families settings tab: one page of families and every change to family
// records; SettingsFamiliesBloc adds what giving a family's taxes to its
// products takes, and the import of a families file.
struct FamiliesTab : SettingsTab<FamiliesRepositoryInterface> {
    // A duplicate reads "This_family_already_exists"; any other failure its own key.
    static Writes writes() {
        return {.created = QStringLiteral("Family created successfully"),
                .createFailure = ListFailure::own(),
                .updated = QStringLiteral("Family updated successfully"),
                .updateFailure = ListFailure::fixed(QStringLiteral("Error updating Family")),
                .deleted = QStringLiteral("Family deleted successfully"),
                .deleteFailure = ListFailure::fixed(QStringLiteral("Error deleting Family"))};
    }
};

using FamiliesList = SettingsListBloc<FamiliesTab>;
// Every state carries the page of families on show; the plain one means "show the list".
using SettingsFamiliesStates = FamiliesList::States;
using LoadingFamily = FamiliesList::LoadingState;
using FamiliesMessage = FamiliesList::MessageState;
using ShowFamilyInfo = FamiliesList::ShowInfo;
using ShowCreateFamily = FamiliesList::ShowCreate;
using ShowUpdateFamily = FamiliesList::ShowUpdate;
using ShowDeleteFamily = FamiliesList::ShowDelete;
// What giving the family's taxes to its products changes, to be confirmed.
using ShowUpdateFamilyTaxes = ListDialogState<SettingsFamiliesStates, FamilyTaxesChange>;

using SearchFamiliesEvent = FamiliesList::SearchEvent;
using ShowFamilyInfoEvent = FamiliesList::ShowInfoEvent;
using ShowCreateFamilyEvent = FamiliesList::ShowCreateEvent;
using ShowUpdateFamilyEvent = FamiliesList::ShowUpdateEvent;
using ShowDeleteFamilyEvent = FamiliesList::ShowDeleteEvent;
using CreateFamilyEvent = FamiliesList::CreateEvent;
using UpdateFamilyEvent = FamiliesList::UpdateEvent;
using DeleteFamilyEvent = FamiliesList::DeleteEvent;
// Asks what giving the family's taxes to its products would change, to
// confirm it (ShowUpdateFamilyTaxes) or say that nothing would.
using AskFamilyTaxesEvent = ListRecordEvent<struct AskFamilyTaxesTag, FamilyModel>;
// Gives the family's stored taxes to every product of the family.
using UpdateFamilyTaxesEvent =
    ListWriteEvent<struct UpdateFamilyTaxesTag, UpdateFamilyProductsTaxesRequest>;
// The families of an import file.
using MigrateFamiliesEvent = ImportRowsEvent<struct MigrateFamiliesTag, MigrateFamilyRequest>;
