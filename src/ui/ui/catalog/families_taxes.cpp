/*
 * Keeps a family's tax links for TaxesBlock, which reads and changes them through the overrides.
 */
#include "ui/catalog/families_taxes.h"

FamiliesTaxes::FamiliesTaxes(QList<FamilyTaxModel> taxes, Offered offered, QWidget *parent)
    : TaxesBlock(std::move(offered), parent)
    , _taxes(std::move(taxes)) {
    // Called here because the overrides over _taxes cannot be reached from the constructor of
    // TaxesBlock.
    build();
}

FamiliesTaxes::FamiliesTaxes(QList<FamilyTaxModel> taxes, QWidget *parent)
    : TaxesBlock({}, parent)
    , _taxes(std::move(taxes)) {
    build();
}

void FamiliesTaxes::appendLink(const TaxModel &tax) {
    _taxes.append(FamilyTaxModel{.taxId = tax.id, .tax = tax});
}
