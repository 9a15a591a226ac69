#pragma once

#include "domain/shared/list/list_states.h"
#include "records/parameters/parameter_model.h"
#include "records/parameters/settings_parameters_state_model.h"

// Every state carries the page of parameters on show; the plain one means "show the list".
class SettingsParametersStates : public ListState<SettingsParametersStateModel> {
public:
    using ListState::ListState;
};

class LoadingParameters : public ListLoading<SettingsParametersStates> {
public:
    using ListLoading::ListLoading;
};

// A change succeeded; the text is translated already.
class ParametersMessage : public ListMessage<SettingsParametersStates> {
public:
    using ListMessage::ListMessage;
};

// One-shot states that open a dialog; each is followed at once by the plain state.
class ShowParameterInfo : public ListDialogState<SettingsParametersStates, ParameterModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowCreateParameter : public ListDialog<SettingsParametersStates> {
public:
    using ListDialog::ListDialog;
};

class ShowUpdateParameter : public ListDialogState<SettingsParametersStates, ParameterModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowDeleteParameter : public ListDialogState<SettingsParametersStates, ParameterModel> {
public:
    using ListDialogState::ListDialogState;
};
