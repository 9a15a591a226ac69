#pragma once

#include "records/catalog/product_model.h"

#include <QString>

// A product whose stock is counted and has none left: the editors' searches
// show it, marked, and refuse to add it, saying why.
namespace ProductStock {
bool isOut(const ProductModel &product);
// "<name> is out of stock: it cannot be added.", translated.
QString refusal(const ProductModel &product);
} // namespace ProductStock
