#pragma once

#include "domain/shared/list/list_states.h"
#include "platform/bloc/bloc.h"
#include "records/sellers/seller_model.h"
#include "records/sellers/settings_seller_state_model.h"

// Every state carries the page of sellers on show; the plain one means "show the list".
class SettingsSellersStates : public ListState<SettingsSellerStateModel> {
public:
    using ListState::ListState;
};

// A search is under way: the page shows the loading indicator.
class LoadingSeller : public ListLoading<SettingsSellersStates> {
public:
    using ListLoading::ListLoading;
};

// A change succeeded; the text is translated already.
class SellersMessage : public ListMessage<SettingsSellersStates> {
public:
    using ListMessage::ListMessage;
};

// One-shot states that open a dialog; each is followed at once by the plain state.
class ShowSellerInfo : public ListDialogState<SettingsSellersStates, SellerModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowCreateSeller : public ListDialog<SettingsSellersStates> {
public:
    using ListDialog::ListDialog;
};

class ShowUpdateSeller : public ListDialogState<SettingsSellersStates, SellerModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowDeleteSeller : public ListDialogState<SettingsSellersStates, SellerModel> {
public:
    using ListDialogState::ListDialogState;
};
