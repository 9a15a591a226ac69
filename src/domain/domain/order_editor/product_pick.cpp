/*
 * Keeps a priced working copy of a product beside the untouched one it began as. Construction,
 * stepping and taking all reach the price through setQuantity.
 */
#include "domain/order_editor/product_pick.h"

#include "records/catalog/prices_list_helper.h"

#include <algorithm>

ProductPick::ProductPick(ProductModel product, std::optional<QList<ProductPricesListModel>> ranges)
    : _start(product)
    , _product(std::move(product))
    , _ranges(std::move(ranges)) {
    setQuantity(1);
}

void ProductPick::setQuantity(double quantity) {
    _quantity = quantity;
    if (!_ranges)
        return;
    // The working copy may still hold the price of the range that fitted the last quantity, so
    // without a match the start price is put back.
    if (!PricesListHelper::updateProductPrice(_product, *_ranges, quantity))
        _product.price = _start.price;
}

void ProductPick::step(double change) {
    setQuantity(std::max(0.0, _quantity + change));
}

std::optional<order_editor::AddOrderProductEvent> ProductPick::take() {
    std::optional<order_editor::AddOrderProductEvent> pick;
    if (_quantity > 0)
        pick.emplace(_product, _quantity, _product.discount, _ranges);
    // The price and the discount go back with the quantity.
    _product = _start;
    // Runs after the event is built, so the pick keeps its own quantity; one unit is priced anew
    // because a range may hold it.
    setQuantity(1);
    return pick;
}
