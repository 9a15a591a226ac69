#pragma once

#include "server/catalog/products_repository_interface.h"
#include "server/network/import_upload.h"

// The "/products" resource. Operations build their request at once and hold
// nothing, so a repository made on the spot may go before the call completes.
class ProductsRepository : public ProductsRepositoryInterface {
public:
    QCoro::Task<ProductsStateModel> products(const PaginationMetadataModel &metadata) override;
    QCoro::Task<> create(const CreateProductRequest &request) override;
    QCoro::Task<> update(const UpdateProductRequest &request) override;
    QCoro::Task<> delete_(const DeleteProductRequest &request) override;
    QCoro::Task<> migrateProducts(const QList<MigrateProductRequest> &products,
                                  ImportUpload::ImportWatch watch = {}) override;
    QCoro::Task<> migratePrices(const QList<MigratePricesRequest> &prices,
                                ImportUpload::ImportWatch watch = {}) override;
    QCoro::Task<> migrateProductsFromKELOERP() override;
};
