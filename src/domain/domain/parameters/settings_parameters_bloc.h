#pragma once

#include "domain/parameters/settings_parameters_events.h"
#include "domain/parameters/settings_parameters_states.h"
#include "domain/shared/list/list_bloc.h"
#include "server/parameters/parameters_repository_interface.h"

#include <memory>

// One page of the parameters settings list and every change to parameter
// records. A create, and an update that gives a parameter a seller type, first
// reads the company's seller labels: at most one "seller_1" and one "seller_2"
// may exist, else "This parameter type already exists" and nothing is sent.
class SettingsParametersBloc
    : public ListBloc<SettingsParametersStates, LoadingParameters, ParametersMessage> {
public:
    SettingsParametersBloc(UIBloc &ui, std::shared_ptr<ParametersRepositoryInterface> repository);

    // The refusal of the seller rule, a translation key.
    static inline const QString sellerTypeTaken =
        QStringLiteral("This parameter type already exists");
};
