#pragma once

#include "platform/json/json_record.h"
#include "records/parameters/parameter_model.h"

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
    static ParametersStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<ParameterModel>>("families"),
                json.required<QList<ParameterModel>>("goods"),
                json.required<QList<ParameterModel>>("warehouses"),
                json.required<QList<ParameterModel>>("tax"),
                json.required<QList<ParameterModel>>("brand"),
                json.required<QList<ParameterModel>>("unitMeasurement")};
    }

    bool operator==(const ParametersStateModel &) const = default;
};
