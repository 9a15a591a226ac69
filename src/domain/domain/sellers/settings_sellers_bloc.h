#pragma once

#include "contract/sellers/seller_requests.h"
#include "domain/shared/list/settings_list_bloc.h"
#include "domain/shared/list/settings_tab.h"
#include "server/sellers/sellers_repository_interface.h"

// The sellers settings tab: one page of sellers and every change to seller
// records. Progress and failures of changes go through the UI channel; a
// successful change searches page 1 of the whole list again.
struct SellersTab : SettingsTab<SellersRepositoryInterface> {
    // A duplicate reads "This_seller_already_exists"; any other failure its own key.
    static Writes writes() {
        return {.created = QStringLiteral("Seller created successfully"),
                .createFailure = ListFailure::own(),
                .updated = QStringLiteral("Seller updated successfully"),
                .updateFailure = ListFailure::fixed(QStringLiteral("Error updating Seller")),
                .deleted = QStringLiteral("Seller deleted successfully"),
                .deleteFailure = ListFailure::fixed(QStringLiteral("Error deleting Seller"))};
    }
};

using SettingsSellersBloc = SettingsListBloc<SellersTab>;
// Every state carries the page of sellers on show; the plain one means "show the list".
using SettingsSellersStates = SettingsSellersBloc::States;
using LoadingSeller = SettingsSellersBloc::LoadingState;
using SellersMessage = SettingsSellersBloc::MessageState;
using ShowSellerInfo = SettingsSellersBloc::ShowInfo;
using ShowCreateSeller = SettingsSellersBloc::ShowCreate;
using ShowUpdateSeller = SettingsSellersBloc::ShowUpdate;
using ShowDeleteSeller = SettingsSellersBloc::ShowDelete;

using SearchSellersEvent = SettingsSellersBloc::SearchEvent;
using ShowSellerInfoEvent = SettingsSellersBloc::ShowInfoEvent;
using ShowCreateSellerEvent = SettingsSellersBloc::ShowCreateEvent;
using ShowUpdateSellerEvent = SettingsSellersBloc::ShowUpdateEvent;
using ShowDeleteSellerEvent = SettingsSellersBloc::ShowDeleteEvent;
using CreateSellerEvent = SettingsSellersBloc::CreateEvent;
using UpdateSellerEvent = SettingsSellersBloc::UpdateEvent;
using DeleteSellerEvent = SettingsSellersBloc::DeleteEvent;
