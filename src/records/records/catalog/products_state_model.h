#pragma once

#include "contract/shared/pagination_metadata_model.h"
#include "platform/json/json_record.h"
#include "records/catalog/product_model.h"
#include "records/catalog/product_prices_list_model.h"

#include <QList>

#include <optional>

// One page of a product search, with the price-range rows of the products found.
class ProductsStateModel {
public:
    QList<ProductModel> products{};
    PaginationMetadataModel metadata{};
    std::optional<QList<ProductPricesListModel>> pricesList{}; // none when the answer has none

    // No products, on the initial page.
    static ProductsStateModel initial() { return {{}, PaginationMetadataModel::initial(), {}}; }

    // The answer's "products" and "metadata", and its "pricesList" when it has one.
    static ProductsStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<ProductModel>>("products"),
                json.required<PaginationMetadataModel>("metadata"),
                json.optional<QList<ProductPricesListModel>>("pricesList")};
    }

    bool operator==(const ProductsStateModel &) const = default;
};
