/*
 * Describes the taxes tab to the generic settings list, which supplies the bloc, its states and
 * its events. TaxesTab names the repository interface and the texts for the outcome of each write;
 * the aliases then give the list's nested types tax names. Because they are aliases and not new
 * classes, a change to SettingsListBloc reaches all of them.
 */
#pragma once

#include "contract/catalog/tax_requests.h"
#include "domain/shared/list/settings_list_bloc.h"
#include "domain/shared/list/settings_tab.h"
#include "server/catalog/taxes_repository_interface.h"

// The taxes settings tab: one page of taxes and every change to tax records.
struct TaxesTab : SettingsTab<TaxesRepositoryInterface> {
    // Pairs a success text with a failure for create, update and delete. Designated initializers
    // must follow the order in which Writes declares its fields, so keep this order when editing.
    static Writes writes() {
        return {.created = QStringLiteral("Tax created successfully"),
                .createFailure = ListFailure::fixed(QStringLiteral("Error creating tax")),
                .updated = QStringLiteral("Tax updated successfully"),
                .updateFailure = ListFailure::fixed(QStringLiteral("Error updating tax")),
                .deleted = QStringLiteral("Tax deleted successfully"),
                .deleteFailure = ListFailure::fixed(QStringLiteral("Error deleting tax"))};
    }
};

using SettingsTaxesBloc = SettingsListBloc<TaxesTab>;
// Every state carries the page of taxes on show; the plain one means "show the list".
using SettingsTaxesStates = SettingsTaxesBloc::States;
using LoadingTaxes = SettingsTaxesBloc::LoadingState;
using TaxesMessage = SettingsTaxesBloc::MessageState;
using ShowTaxInfo = SettingsTaxesBloc::ShowInfo;
using ShowCreateTax = SettingsTaxesBloc::ShowCreate;
using ShowUpdateTax = SettingsTaxesBloc::ShowUpdate;
using ShowDeleteTax = SettingsTaxesBloc::ShowDelete;

using SearchTaxesEvent = SettingsTaxesBloc::SearchEvent;
using ShowTaxInfoEvent = SettingsTaxesBloc::ShowInfoEvent;
using ShowCreateTaxEvent = SettingsTaxesBloc::ShowCreateEvent;
using ShowUpdateTaxEvent = SettingsTaxesBloc::ShowUpdateEvent;
using ShowDeleteTaxEvent = SettingsTaxesBloc::ShowDeleteEvent;
using CreateTaxEvent = SettingsTaxesBloc::CreateEvent;
using UpdateTaxEvent = SettingsTaxesBloc::UpdateEvent;
using DeleteTaxEvent = SettingsTaxesBloc::DeleteEvent;
