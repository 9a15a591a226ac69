#pragma once

#include "records/catalog/product_model.h"
#include "records/catalog/product_prices_list_model.h"

#include <QByteArray>
#include <QList>

class FakeServer;

#include <optional>

// The server's answers to product searches.
namespace SampleProducts {

// {"products": [...], "metadata": {...}} and, when given, "pricesList".
QByteArray page(const QList<ProductModel> &products,
                const std::optional<QList<ProductPricesListModel>> &ranges = std::nullopt);

// What an order editor asks for: the sellers (Ana), the seller labels (none of
// the company's own), and Lucía as the one hit of every client search.
void answerOrderEditor(FakeServer &server);

} // namespace SampleProducts
