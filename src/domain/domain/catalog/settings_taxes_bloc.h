#pragma once

#include "domain/catalog/settings_taxes_events.h"
#include "domain/catalog/settings_taxes_states.h"
#include "domain/shared/list/list_bloc.h"
#include "server/catalog/taxes_repository_interface.h"

#include <memory>

// One page of the taxes settings list and every change to tax records. Dialog
// requests come back as one-shot states; a successful change searches page 1 again.
class SettingsTaxesBloc : public ListBloc<SettingsTaxesStates, LoadingTaxes, TaxesMessage> {
public:
    SettingsTaxesBloc(UIBloc &ui, std::shared_ptr<TaxesRepositoryInterface> repository);
};
