#pragma once

#include "domain/models/parameters/parameter_model.h"

#include <QList>

// The company's parameter groups, for the drop-down lists of the catalog forms.
class ParametersStateModel {
public:
    QList<ParameterModel> families{};
    QList<ParameterModel> goods{};
    QList<ParameterModel> warehouses{};
    QList<ParameterModel> tax{};
    QList<ParameterModel> brand{};
    QList<ParameterModel> unitMeasurement{};

    // Six empty groups.
    static ParametersStateModel empty() { return {}; }

    bool operator==(const ParametersStateModel &) const = default;
};
