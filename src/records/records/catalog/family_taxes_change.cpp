/*
 * Counts the products whose taxes differ from their family's, and names the family's taxes for
 * display.
 */
#include "records/catalog/family_taxes_change.h"

#include "contract/catalog/family_tax_model.h"
#include "records/catalog/product_tax_model.h"
#include "records/catalog/tax_label.h"

#include <QSet>

#include <algorithm>

FamilyTaxesChange FamilyTaxesChange::of(FamilyModel family, const ProductsStateModel &found) {
    // Comparing sets ignores order and repeats: tax ids 2, 1, 1 equal 1, 2. Absent taxes count as
    // none, so a product without taxes matches a family without them.
    QSet<int> wanted;
    for (const FamilyTaxModel &tax : family.taxes.value_or(QList<FamilyTaxModel>()))
        wanted.insert(tax.taxId);
    const int read = int(found.products.size());
    const int changing = int(std::count_if(
        found.products.cbegin(), found.products.cend(), [&wanted](const ProductModel &product) {
            QSet<int> has;
            for (const ProductTaxModel &tax : product.taxes.value_or(QList<ProductTaxModel>()))
                has.insert(tax.taxId);
            return has != wanted;
        }));
    // With a total of 50, 40 products read and 5 of them differing, 10 are unread: the result is
    // 50 products, 15 changing. A total lower than the number read gives 0 unread, not a negative
    // count.
    const int unread = std::max(0, found.metadata.totalCount - read);
    return {std::move(family), read + unread, changing + unread};
}

QString FamilyTaxesChange::taxesText() const {
    QStringList names;
    for (const FamilyTaxModel &tax : family.taxes.value_or(QList<FamilyTaxModel>()))
        names.append(TaxLabel::formatted(tax.tax));
    return names.join(QStringLiteral(", "));
}
