/*
 * Decides from the product alone whether it has run out, and words the refusal with its name.
 */
#include "records/catalog/product_stock.h"

#include "platform/localization/i18n.h"

// A stock of exactly 0 counts as out, but with disableStockControl set even -3 does not.
bool ProductStock::isOut(const ProductModel &product) {
    return !product.disableStockControl && product.stock <= 0;
}

QString ProductStock::refusal(const ProductModel &product) {
    return i18n(QStringLiteral("out_of_stock_refusal"), {product.name});
}
