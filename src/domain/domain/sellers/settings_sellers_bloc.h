#pragma once

#include "domain/sellers/settings_sellers_events.h"
#include "domain/sellers/settings_sellers_states.h"
#include "domain/shared/list/list_bloc.h"
#include "server/sellers/sellers_repository_interface.h"

#include <memory>

// One page of the sellers settings list, and every change to seller records.
// Requests to open a seller dialog come back as one-shot states that the page
// answers. Progress and failures of changes go through the UI channel handed in; a
// successful change searches page 1 of the whole list again.
class SettingsSellersBloc : public ListBloc<SettingsSellersStates, LoadingSeller, SellersMessage> {
public:
    SettingsSellersBloc(UIBloc &ui, std::shared_ptr<SellersRepositoryInterface> repository);
};
