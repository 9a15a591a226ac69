#pragma once

#include "contract/catalog/tax_model.h"
#include "platform/json/boxed.h"
#include "platform/json/json_fwd.h"

class FamilyModel;

// One default tax of a product family. The family lists its taxes, so the
// family named here is boxed.
class FamilyTaxModel {
public:
    int id = 0;
    int familyId = 0;
    Boxed<FamilyModel> family{};
    int taxId = 0;
    TaxModel tax = TaxModel::empty(); // the empty tax when the server sends none

    static FamilyTaxModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const FamilyTaxModel &) const = default;
};

// Comparing needs the family complete; either header may come first.
#include "contract/catalog/family_model.h"
