#pragma once

#include "platform/json/json_record.h"
#include "records/catalog/family_model.h"

#include <QList>

// The product families, for the drop-down lists of the catalog forms.
class FamiliesStateModel {
public:
    QList<FamilyModel> families{};

    // No families.
    static FamiliesStateModel empty() { return {}; }

    // The answer's "families", required.
    static FamiliesStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<FamilyModel>>("families")};
    }

    bool operator==(const FamiliesStateModel &) const = default;
};
