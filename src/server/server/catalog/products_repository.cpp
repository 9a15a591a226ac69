#include "server/catalog/products_repository.h"

#include "records/catalog/create_product_request.h"
#include "records/catalog/migrate_prices_request.h"
#include "records/catalog/migrate_product_request.h"
#include "records/catalog/products_state_model.h"
#include "records/catalog/update_product_request.h"
#include "server/network/endpoints.h"
#include "server/network/import_upload.h"
#include "server/network/request_pipeline.h"

QCoro::Task<ProductsStateModel>
ProductsRepository::products(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<ProductsStateModel>({
        .url = RequestPipeline::withListQuery(Endpoints::products(), metadata),
        .errorKey = "get_products_error",
    });
}

QCoro::Task<> ProductsRepository::create(const CreateProductRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::createProduct(),
        .body = Json::encode(request),
        .errorKey = "create_product_error",
        .statuses = {{406, "The product already exists"}},
    });
}

QCoro::Task<> ProductsRepository::update(const UpdateProductRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::updateProduct(),
        .body = Json::encode(request),
        .errorKey = "update_product_error",
    });
}

QCoro::Task<> ProductsRepository::delete_(const DeleteProductRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::deleteProduct(),
        .body = Json::encode(request),
        .errorKey = "delete_product_error",
    });
}

QCoro::Task<> ProductsRepository::migrateProducts(const QList<MigrateProductRequest> &products) {
    return ImportUpload::sendRows(
        {
            .verb = HttpVerb::Post,
            .url = Endpoints::migrateProducts(),
            .errorKey = "migrate_products_error",
        },
        products);
}

QCoro::Task<> ProductsRepository::migratePrices(const QList<MigratePricesRequest> &prices) {
    return ImportUpload::sendRows(
        {
            .verb = HttpVerb::Post,
            .url = Endpoints::migratePrices(),
            .errorKey = "migrate_prices_error",
        },
        prices);
}

QCoro::Task<> ProductsRepository::migrateProductsFromKELOERP() {
    return RequestPipeline::run<void>({
        .url = Endpoints::migrateProductsFromKELOERP(),
        .errorKey = "migrate_products_kelo_error",
    });
}
