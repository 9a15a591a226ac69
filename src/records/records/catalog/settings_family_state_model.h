#pragma once

#include "platform/json/json_record.h"
#include "records/catalog/family_model.h"
#include "records/shared/pagination_metadata_model.h"

#include <QList>

// One page of the family settings list.
class SettingsFamilyStateModel {
public:
    QList<FamilyModel> families{};
    PaginationMetadataModel metadata{};

    // No families, on the initial page.
    static SettingsFamilyStateModel empty() { return {{}, PaginationMetadataModel::initial()}; }

    // The answer's "families" and "metadata", both required.
    static SettingsFamilyStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<FamilyModel>>("families"),
                json.required<PaginationMetadataModel>("metadata")};
    }

    bool operator==(const SettingsFamilyStateModel &) const = default;
};
