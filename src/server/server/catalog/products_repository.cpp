/*
 * Turns each product operation into one server call and hands back the pipeline's task.
 * Single-product changes encode their request as a JSON body, the search passes its page to
 * apiCall, and the two imports go through ImportUpload. The methods are plain functions without
 * co_await, so the request is read before they return. Making one a coroutine would leave it
 * holding references to its arguments and to the repository.
 */
#include "server/catalog/products_repository.h"

#include "contract/api_operations.h"
#include "records/catalog/create_product_request.h"
#include "records/catalog/migrate_prices_request.h"
#include "records/catalog/migrate_product_request.h"
#include "records/catalog/products_state_model.h"
#include "records/catalog/update_product_request.h"
#include "server/network/api_call.h"
#include "server/network/import_upload.h"
#include "server/network/request_pipeline.h"

QCoro::Task<ProductsStateModel>
ProductsRepository::products(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<ProductsStateModel>(apiCall(api("GET /products"), metadata));
}

QCoro::Task<> ProductsRepository::create(const CreateProductRequest &request) {
    // Only creation gives 406 a text of its own; an update answered with 406 gets no special text
    // here.
    return RequestPipeline::run<void>(
        apiCall(api("POST /products/create"), {.body = Json::encode(request),
                                               .statuses = {{406, "The product already exists"}}}));
}

QCoro::Task<> ProductsRepository::update(const UpdateProductRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /products/update"), {.body = Json::encode(request)}));
}

QCoro::Task<> ProductsRepository::delete_(const DeleteProductRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /products/delete"), {.body = Json::encode(request)}));
}

QCoro::Task<> ProductsRepository::migrateProducts(const QList<MigrateProductRequest> &products,
                                                  ImportUpload::ImportWatch watch) {
    // The watch arrives by value and is moved on, so it must not be used after this call.
    return ImportUpload::sendRows(api("POST /products/migrateproducts"), products,
                                  std::move(watch));
}

QCoro::Task<> ProductsRepository::migratePrices(const QList<MigratePricesRequest> &prices,
                                                ImportUpload::ImportWatch watch) {
    return ImportUpload::sendRows(api("POST /products/MigratePrices"), prices, std::move(watch));
}

QCoro::Task<> ProductsRepository::migrateProductsFromKELOERP() {
    // A GET without a body or parameters, although it makes the server import products.
    return RequestPipeline::run<void>(apiCall(api("GET /products/KELOProducts")));
}
