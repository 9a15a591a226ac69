#pragma once

#include "platform/json/json_record.h"
#include "records/parameters/parameter_model.h"
#include "records/shared/pagination_metadata_model.h"

#include <QList>

// One page of the parameter settings list.
class SettingsParametersStateModel {
public:
    QList<ParameterModel> parameters{};
    PaginationMetadataModel metadata{};

    // No parameters, on the initial page.
    static SettingsParametersStateModel empty() { return {{}, PaginationMetadataModel::initial()}; }

    // The answer's "parameters" and "metadata", both required.
    static SettingsParametersStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<ParameterModel>>("parameters"),
                json.required<PaginationMetadataModel>("metadata")};
    }

    bool operator==(const SettingsParametersStateModel &) const = default;
};
