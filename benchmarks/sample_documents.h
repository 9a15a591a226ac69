#pragma once

// The products of the benchmarks' sales documents, with their taxes.

#include "contract/catalog/tax_model.h"
#include "records/catalog/product_model.h"

#include <QList>
#include <QString>

namespace samples {

inline TaxModel tax(int id, const char *name, double value, bool useValue,
                    const char *taxOnTax = "") {
    TaxModel tax;
    tax.id = id;
    tax.type.id = id;
    tax.type.name = QString::fromLatin1(name);
    tax.value = value;
    tax.taxOnTax = QString::fromLatin1(taxOnTax);
    tax.useValue = useValue;
    return tax;
}

// A product with three taxes: one of three VAT rates, a fixed amount per unit
// and a tax on the other two; five distinct taxes over a document.
inline ProductModel taxedProduct(int id) {
    static const QList<TaxModel> rates{tax(1, "IVA", 0, false), tax(2, "IVA", 12, false),
                                       tax(3, "IVA", 15, false)};
    static const TaxModel perUnit = tax(4, "ICE", 0.35, true);
    static const TaxModel onTax = tax(5, "IRBPNR", 5, false, "TaxOnTax");
    ProductModel product;
    product.id = id;
    product.code = QStringLiteral("P%1").arg(id);
    product.name = QStringLiteral("Product number %1 with a longer name").arg(id);
    product.price = 0.25 + double(id % 97) * 1.13;
    product.stock = 1000;
    QList<ProductTaxModel> taxes;
    for (const TaxModel &t : {rates[id % 3], perUnit, onTax}) {
        ProductTaxModel productTax;
        productTax.productId = product.id;
        productTax.taxId = t.id;
        productTax.tax = t;
        taxes.append(productTax);
    }
    product.taxes = taxes;
    return product;
}

} // namespace samples
