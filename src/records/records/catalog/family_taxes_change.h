#pragma once

#include "contract/catalog/family_model.h"
#include "records/catalog/products_state_model.h"

#include <QString>

// What giving a family's taxes to its products would change, to be confirmed
// before the server rewrites every product of the family.
class FamilyTaxesChange {
public:
    FamilyModel family{};
    // The family's products, and those of them whose taxes differ from the family's.
    int products = 0;
    int changing = 0;

    // From the family and the search of all its products. A product the answer
    // left out (a list cut short) counts as changing: the server rewrites it too.
    static FamilyTaxesChange of(FamilyModel family, const ProductsStateModel &found);

    // The family's taxes as the pickers name them, joined; empty without taxes.
    QString taxesText() const;

    bool operator==(const FamilyTaxesChange &) const = default;
};
