/*
 * Finds the price range that holds a quantity and copies its price and discount onto a product or
 * an order line. Both public methods search through rowFor first and write only after a hit, so a
 * miss leaves their argument untouched.
 */
#include "records/catalog/prices_list_helper.h"

#include "records/catalog/product_model.h"
#include "records/catalog/product_prices_list_model.h"
#include "records/orders/order_product_model.h"

namespace {

// A product without a warehouse matches no row.
const ProductPricesListModel *rowFor(const ProductModel &product,
                                     const QList<ProductPricesListModel> &rows, double quantity) {
    // Has to come before the loop, which dereferences warehouseId.
    if (!product.warehouseId)
        return nullptr;
    // Iterates by reference because the address of the element is returned: it points into the
    // caller's list and lasts only as long as that list stays unchanged.
    for (const ProductPricesListModel &row : rows) {
        // With ranges 1 to 10 and 10 to 20, a quantity of 10 takes whichever row is listed first.
        // With 1 to 10 and 11 to 20, a quantity of 10.5 matches neither.
        if (row.productId == product.id && row.warehouseId == *product.warehouseId &&
            quantity >= row.initialRange && quantity <= row.finalRange)
            return &row;
    }
    return nullptr;
}

} // namespace

OrderProductModel *
PricesListHelper::updateProductPrices(OrderProductModel &line,
                                      const QList<ProductPricesListModel> &rows) {
    const ProductPricesListModel *row = rowFor(line.product, rows, line.quantity);
    if (!row)
        return nullptr;
    // Each value is written twice so that the line and the product inside it agree.
    line.price = row->price;
    line.product.price = row->price;
    line.discount = row->discount;
    line.product.discount = row->discount;
    return &line;
}

ProductModel *PricesListHelper::updateProductPrice(ProductModel &product,
                                                   const QList<ProductPricesListModel> &rows,
                                                   double quantity) {
    const ProductPricesListModel *row = rowFor(product, rows, quantity);
    if (!row)
        return nullptr;
    product.price = row->price;
    product.discount = row->discount;
    return &product;
}
