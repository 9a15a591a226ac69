#pragma once

#include "records/catalog/create_product_request.h"
#include "records/catalog/migrate_prices_request.h"
#include "records/catalog/migrate_product_request.h"
#include "records/catalog/product_model.h"
#include "records/catalog/update_product_request.h"
#include "records/shared/identifier_requests.h"
#include "records/shared/pagination_metadata_model.h"
#include "server/network/import_upload.h"

#include <QList>

// What the products page, the product dialogs, the price-range page and the
// company settings ask of ProductsBloc.
class ProductsEvents {};

// Requests to open a dialog; the products page opens it on the matching
// one-shot state.
class ShowProductInfoEvent : public ProductsEvents {
public:
    explicit ShowProductInfoEvent(ProductModel product)
        : product(std::move(product)) {}
    ProductModel product;
};

class ShowCreateProductEvent : public ProductsEvents {};

class ShowUpdateProductEvent : public ProductsEvents {
public:
    explicit ShowUpdateProductEvent(ProductModel product)
        : product(std::move(product)) {}
    ProductModel product;
};

class ShowDeleteProductEvent : public ProductsEvents {
public:
    explicit ShowDeleteProductEvent(ProductModel product)
        : product(std::move(product)) {}
    ProductModel product;
};

class ShowFilterProductEvent : public ProductsEvents {};

class CreateProductEvent : public ProductsEvents {
public:
    explicit CreateProductEvent(CreateProductRequest request)
        : request(std::move(request)) {}
    CreateProductRequest request;
};

class UpdateProductEvent : public ProductsEvents {
public:
    explicit UpdateProductEvent(UpdateProductRequest request)
        : request(std::move(request)) {}
    UpdateProductRequest request;
};

class DeleteProductEvent : public ProductsEvents {
public:
    explicit DeleteProductEvent(DeleteProductRequest request)
        : request(std::move(request)) {}
    DeleteProductRequest request;
};

// One page of the product search: page number, sort, search text and the
// product filters all come from the record.
class SearchProductEvent : public ProductsEvents {
public:
    explicit SearchProductEvent(PaginationMetadataModel metadata)
        : metadata(std::move(metadata)) {}
    PaginationMetadataModel metadata;
};

// Asks the server to pull the product catalogue from the ERP.
class MigrateProductsFromKELOERPEvent : public ProductsEvents {};

// The rows of a product import file; `watch` follows their parts.
class MigrateProductsEvent : public ProductsEvents {
public:
    explicit MigrateProductsEvent(QList<MigrateProductRequest> request,
                                  ImportUpload::ImportWatch watch = {})
        : request(std::move(request))
        , watch(std::move(watch)) {}
    bool operator==(const MigrateProductsEvent &) const = default;
    QList<MigrateProductRequest> request;
    ImportUpload::ImportWatch watch;
};

// The rows of a price import file; `watch` follows their parts.
class MigratePricesEvent : public ProductsEvents {
public:
    explicit MigratePricesEvent(QList<MigratePricesRequest> request,
                                ImportUpload::ImportWatch watch = {})
        : request(std::move(request))
        , watch(std::move(watch)) {}
    bool operator==(const MigratePricesEvent &) const = default;
    QList<MigratePricesRequest> request;
    ImportUpload::ImportWatch watch;
};
