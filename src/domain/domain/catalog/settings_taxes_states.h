#pragma once

#include "domain/shared/list/list_states.h"
#include "records/catalog/settings_taxes_state_model.h"
#include "records/catalog/tax_model.h"

// Every state carries the page of taxes on show; the plain one means "show the list".
class SettingsTaxesStates : public ListState<SettingsTaxesStateModel> {
public:
    using ListState::ListState;
};

class LoadingTaxes : public ListLoading<SettingsTaxesStates> {
public:
    using ListLoading::ListLoading;
};

// A change succeeded; the text is translated already.
class TaxesMessage : public ListMessage<SettingsTaxesStates> {
public:
    using ListMessage::ListMessage;
};

// One-shot states that open a dialog; each is followed at once by the plain state.
class ShowTaxInfo : public ListDialogState<SettingsTaxesStates, TaxModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowCreateTax : public ListDialog<SettingsTaxesStates> {
public:
    using ListDialog::ListDialog;
};

class ShowUpdateTax : public ListDialogState<SettingsTaxesStates, TaxModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowDeleteTax : public ListDialogState<SettingsTaxesStates, TaxModel> {
public:
    using ListDialogState::ListDialogState;
};
