#pragma once

#include "contract/catalog/family_tax_model.h"
#include "ui/catalog/taxes_block.h"

// A family's taxes in its form (TaxesBlock): editable in the create and edit
// dialogs, read-only in the family's view.
class FamiliesTaxes : public TaxesBlock {
    Q_OBJECT
public:
    // Editable, offering the taxes `offered` gives.
    FamiliesTaxes(QList<FamilyTaxModel> taxes, Offered offered, QWidget *parent = nullptr);
    // Read-only.
    explicit FamiliesTaxes(QList<FamilyTaxModel> taxes, QWidget *parent = nullptr);

    const QList<FamilyTaxModel> &taxes() const { return _taxes; }

protected:
    int linkCount() const override { return int(_taxes.size()); }
    const TaxModel &linkedTax(int index) const override { return _taxes.at(index).tax; }
    // A new link (id 0, no family yet).
    void appendLink(const TaxModel &tax) override;
    void removeLink(int index) override { _taxes.removeAt(index); }

private:
    QList<FamilyTaxModel> _taxes;
};
