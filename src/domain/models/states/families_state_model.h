#pragma once

#include "domain/models/families/family_model.h"

#include <QList>

// The product families, for the drop-down lists of the catalog forms.
class FamiliesStateModel {
public:
    QList<FamilyModel> families{};

    // No families.
    static FamiliesStateModel empty() { return {}; }

    bool operator==(const FamiliesStateModel &) const = default;
};
