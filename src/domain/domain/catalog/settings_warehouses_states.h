#pragma once

#include "domain/shared/list/list_states.h"
#include "records/catalog/settings_warehouses_state_model.h"
#include "records/catalog/warehouse_model.h"

// Every state carries the page of warehouses on show; the plain one means "show the list".
class SettingsWarehousesStates : public ListState<SettingsWarehousesStateModel> {
public:
    using ListState::ListState;
};

class LoadingWarehouses : public ListLoading<SettingsWarehousesStates> {
public:
    using ListLoading::ListLoading;
};

// A change succeeded; the text is translated already.
class WarehousesMessage : public ListMessage<SettingsWarehousesStates> {
public:
    using ListMessage::ListMessage;
};

// One-shot states that open a dialog; each is followed at once by the plain state.
class ShowWarehouseInfo : public ListDialogState<SettingsWarehousesStates, WarehouseModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowCreateWarehouse : public ListDialog<SettingsWarehousesStates> {
public:
    using ListDialog::ListDialog;
};

class ShowUpdateWarehouse : public ListDialogState<SettingsWarehousesStates, WarehouseModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowDeleteWarehouse : public ListDialogState<SettingsWarehousesStates, WarehouseModel> {
public:
    using ListDialogState::ListDialogState;
};
