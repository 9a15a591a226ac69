#pragma once

// The states first: the list holder's header reads their ListStatus.
#include "domain/templates/settings_templates_states.h"

#include "domain/shared/list/list_bloc.h"
#include "domain/templates/settings_templates_events.h"
#include "server/templates/templates_repository_interface.h"

#include <memory>

class CurrentUserData;

// One page of the templates settings list, the creation and deletion of
// templates, the switch of a template's default flag and the preview of a
// template as a PDF document. A successful change searches page 1 again.
//
// A preview runs under the loading overlay and leaves it open: the document
// view shown above it closes it. The document is named after the template's
// type and the signed-in user's number for that type (`user`, the current user
// in memory); a type other than an order or an invoice counts as a credit note.
class SettingsTemplatesBloc
    : public ListBloc<SettingsTemplatesStates, LoadingTemplates, TemplatesMessage> {
public:
    SettingsTemplatesBloc(UIBloc &ui, const CurrentUserData &user,
                          std::shared_ptr<TemplatesRepositoryInterface> repository);

private:
    QCoro::Task<> _showTemplateEvent(const ShowTemplateEvent &event);

    const CurrentUserData &_user;
    std::shared_ptr<TemplatesRepositoryInterface> _repository;
};
