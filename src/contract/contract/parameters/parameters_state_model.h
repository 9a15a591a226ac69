#pragma once

#include "contract/parameters/parameter_model.h"
#include "platform/json/json_fwd.h"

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

    // The answer's six groups, each required.
    static ParametersStateModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;

    bool operator==(const ParametersStateModel &) const = default;
};
