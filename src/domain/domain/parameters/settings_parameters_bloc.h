#pragma once

#include "domain/parameters/parameters_tab.h"

#include <memory>

// One page of the parameters settings list, every change to parameter records
// (the seller rule: ParametersTab) and the import of a brands file.
class SettingsParametersBloc : public SettingsListBloc<ParametersTab> {
public:
    SettingsParametersBloc(UIBloc &ui, std::shared_ptr<ParametersRepositoryInterface> repository);
};
