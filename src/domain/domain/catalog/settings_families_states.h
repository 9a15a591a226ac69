#pragma once

#include "domain/shared/list/list_states.h"
#include "records/catalog/family_model.h"
#include "records/catalog/family_taxes_change.h"
#include "records/catalog/settings_family_state_model.h"

// Every state carries the page of families on show; the plain one means "show the list".
class SettingsFamiliesStates : public ListState<SettingsFamilyStateModel> {
public:
    using ListState::ListState;
};

class LoadingFamily : public ListLoading<SettingsFamiliesStates> {
public:
    using ListLoading::ListLoading;
};

// A change succeeded; the text is translated already.
class FamiliesMessage : public ListMessage<SettingsFamiliesStates> {
public:
    using ListMessage::ListMessage;
};

// One-shot states that open a dialog; each is followed at once by the plain state.
class ShowFamilyInfo : public ListDialogState<SettingsFamiliesStates, FamilyModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowCreateFamily : public ListDialog<SettingsFamiliesStates> {
public:
    using ListDialog::ListDialog;
};

class ShowUpdateFamily : public ListDialogState<SettingsFamiliesStates, FamilyModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowDeleteFamily : public ListDialogState<SettingsFamiliesStates, FamilyModel> {
public:
    using ListDialogState::ListDialogState;
};

// What giving the family's taxes to its products changes, to be confirmed.
class ShowUpdateFamilyTaxes : public ListDialogState<SettingsFamiliesStates, FamilyTaxesChange> {
public:
    using ListDialogState::ListDialogState;
};
