#pragma once

#include "domain/models/pagination/pagination_metadata_model.h"
#include "domain/models/parameters/parameter_model.h"

#include <QList>

// One page of the parameter settings list.
class SettingsParametersStateModel {
public:
    QList<ParameterModel> parameters{};
    PaginationMetadataModel metadata{};

    // No parameters, on the initial page.
    static SettingsParametersStateModel empty() { return {{}, PaginationMetadataModel::initial()}; }

    bool operator==(const SettingsParametersStateModel &) const = default;
};
