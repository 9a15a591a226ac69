#pragma once

#include "contract/templates/template_model.h"
#include "domain/shared/list/list_states.h"
#include "records/templates/templates_state_model.h"

// Every state carries the page of templates on show; the plain one means "show the list".
class SettingsTemplatesStates : public ListState<TemplatesStateModel> {
public:
    using ListState::ListState;
};

class LoadingTemplates : public ListLoading<SettingsTemplatesStates> {
public:
    using ListLoading::ListLoading;
};

// A change succeeded; the text is translated already.
class TemplatesMessage : public ListMessage<SettingsTemplatesStates> {
public:
    using ListMessage::ListMessage;
};

// One-shot states that open a dialog; each is followed at once by the plain state.
class ShowCreateTemplate : public ListDialog<SettingsTemplatesStates> {
public:
    using ListDialog::ListDialog;
};

class ShowDeleteTemplate : public ListDialogState<SettingsTemplatesStates, TemplateModel> {
public:
    using ListDialogState::ListDialogState;
};

// A preview is ready: the model carries the document and its file name.
class ShowPdfTemplate : public ListDialog<SettingsTemplatesStates> {
public:
    using ListDialog::ListDialog;
};
