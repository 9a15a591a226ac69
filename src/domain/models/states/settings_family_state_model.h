#pragma once

#include "domain/models/families/family_model.h"
#include "domain/models/pagination/pagination_metadata_model.h"

#include <QList>

// One page of the family settings list.
class SettingsFamilyStateModel {
public:
    QList<FamilyModel> families{};
    PaginationMetadataModel metadata{};

    // No families, on the initial page.
    static SettingsFamilyStateModel empty() { return {{}, PaginationMetadataModel::initial()}; }

    bool operator==(const SettingsFamilyStateModel &) const = default;
};
