#pragma once

#include "server/catalog/families_repository_interface.h"
#include "server/network/import_upload.h"

// The "/families" resource.
class FamiliesRepository : public FamiliesRepositoryInterface {
public:
    QCoro::Task<FamiliesStateModel> fetchFamilies() override;
    QCoro::Task<SettingsFamilyStateModel>
    families(const PaginationMetadataModel &metadata) override;
    QCoro::Task<> create(const CreateFamilyRequest &request) override;
    QCoro::Task<> update(const UpdateFamilyRequest &request) override;
    QCoro::Task<> delete_(const DeleteFamilyRequest &request) override;
    QCoro::Task<> updateProductTaxes(const UpdateFamilyProductsTaxesRequest &request) override;
    QCoro::Task<> migrateFamilies(const QList<MigrateFamilyRequest> &families,
                                  ImportUpload::ImportWatch watch = {}) override;
};
