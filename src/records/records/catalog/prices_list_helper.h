#pragma once

#include <QList>

class OrderProductModel;
class ProductModel;
class ProductPricesListModel;

// Picks the quantity price range that applies to a product: the first row, in list
// order, of the product's id and warehouse whose range holds the quantity, both
// bounds included. Overlapping ranges are settled by list order alone.
class PricesListHelper {
public:
    // Gives the line and its product the row's price and discount and returns the
    // line; the line's discountPercent and total stay as they are. No row: nullptr,
    // nothing changed.
    static OrderProductModel *updateProductPrices(OrderProductModel &line,
                                                  const QList<ProductPricesListModel> &rows);

    // Gives the product the row's price and discount for `quantity` units and returns
    // the product. No row (or no rows at all): nullptr, nothing changed.
    static ProductModel *updateProductPrice(ProductModel &product,
                                            const QList<ProductPricesListModel> &rows,
                                            double quantity);
};
