#pragma once

#include "contract/shared/identifier_requests.h"
#include "server/network/import_upload.h"

#include <QList>

#include <QCoroTask>

struct CreateProductRequest;
struct MigratePricesRequest;
struct MigrateProductRequest;
class PaginationMetadataModel;
class ProductsStateModel;
struct UpdateProductRequest;

// The product catalogue on the server. Every operation fails by throwing
// RepositoryError with one text.
class ProductsRepositoryInterface {
public:
    virtual ~ProductsRepositoryInterface() = default;

    // One page of the product search, with the price ranges of the products found.
    virtual QCoro::Task<ProductsStateModel> products(const PaginationMetadataModel &metadata) = 0;
    virtual QCoro::Task<> create(const CreateProductRequest &request) = 0;
    virtual QCoro::Task<> update(const UpdateProductRequest &request) = 0;
    virtual QCoro::Task<> delete_(const DeleteProductRequest &request) = 0;
    // The rows of a product or price import file, all in one request.
    virtual QCoro::Task<> migrateProducts(const QList<MigrateProductRequest> &products,
                                          ImportUpload::ImportWatch watch = {}) = 0;
    virtual QCoro::Task<> migratePrices(const QList<MigratePricesRequest> &prices,
                                        ImportUpload::ImportWatch watch = {}) = 0;
    // Asks the server to pull the catalogue from the ERP.
    virtual QCoro::Task<> migrateProductsFromKELOERP() = 0;
};
