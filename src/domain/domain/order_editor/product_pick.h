#pragma once

#include "domain/order_editor/order_editor_events.h"

#include <optional>

// One product of a pick list (the order editors' product pop-up): the quantity
// chosen for it and the price its quantity ranges give for that quantity. A
// pick hands over the product as priced and starts again from one unit at the
// product's own price, so the next pick neither carries the last pick's price
// nor lands on a line of its own.
class ProductPick {
public:
    ProductPick(ProductModel product, std::optional<QList<ProductPricesListModel>> ranges);

    const ProductModel &product() const { return _product; }
    double quantity() const { return _quantity; }

    // Sets the quantity and prices the product for it: the matching range, or
    // the product's own price when no range holds it.
    void setQuantity(double quantity);
    // One more or one less; never below 0.
    void step(double change);

    // The line change of a pick of the current quantity, or nothing for 0 units
    // or fewer. Either way the pick starts again from one unit.
    std::optional<order_editor::AddOrderProductEvent> take();

private:
    ProductModel _start;
    ProductModel _product;
    std::optional<QList<ProductPricesListModel>> _ranges;
    double _quantity = 1;
};
